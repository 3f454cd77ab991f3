/*
 * Looks up states by name and loads controllers from JSON, rejecting those whose names or
 * transitions do not fit together. An Animator can therefore resolve the names of a loaded
 * controller without finding gaps.
 */
#include "platform/visual/AnimatorController.h"

#include <set>

namespace ph {

// The pointer leads into `states` and is valid only while that vector is left unchanged. The first
// match wins, and the comparison is exact.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::entryState() const {
    if (states.empty()) return nullptr;
    if (defaultState.empty()) return &states[0];
    return FindState(defaultState);
}

std::shared_ptr<Asset> AnimatorController::Load(const std::string& name, const Json& definition,
                                                LoadContext& ctx) {
    // Errors are compared with this count, not with zero, because the context may already hold
    // some from earlier loading.
    size_t errorsBefore = ctx.errors().size();
    auto c = std::make_shared<AnimatorController>();
    LoadFields(definition, *c, ctx, "animatorController");
    // Stops here so that the checks below see only fields that were read without errors. From
    // there on problems are collected, and one load can report several.
    if (ctx.errors().size() != errorsBefore) return nullptr;

    if (c->states.empty()) ctx.Error("a controller needs at least one state");
    std::set<std::string> seen;
    for (size_t i = 0; i < c->states.size(); ++i) {
        const std::string& s = c->states[i].name;
        PathStep states(ctx, "states"), state(ctx, i);
        if (s.empty())
            ctx.ErrorAt("name", "a state needs a name");
        else if (!seen.insert(s).second)
            ctx.ErrorAt("name", "a second state named \"" + s + "\"");
    }
    if (!c->defaultState.empty() && !c->FindState(c->defaultState))
        ctx.ErrorAt("defaultState", "no state named \"" + c->defaultState + "\"");
    for (size_t i = 0; i < c->transitions.size(); ++i) {
        const AnimatorTransition& t = c->transitions[i];
        PathStep transitions(ctx, "transitions"), transition(ctx, i);
        if (!t.from.empty() && !c->FindState(t.from))
            ctx.ErrorAt("from", "no state named \"" + t.from + "\"");
        if (!c->FindState(t.to)) ctx.ErrorAt("to", "no state named \"" + t.to + "\"");
        // With neither condition, a transition would be taken the first time its state is checked.
        if (t.trigger.empty() && t.exitTime < 0)
            ctx.ErrorAt("trigger", "a transition needs a trigger or an exitTime");
        if (t.from.empty() && t.trigger.empty())
            ctx.ErrorAt("trigger", "a transition from any state needs a trigger");
        if (t.duration < 0) ctx.ErrorAt("duration", "must not be negative");
    }
    if (ctx.errors().size() != errorsBefore) return nullptr;
    c->name = name;
    return c;
}

}  // namespace ph
