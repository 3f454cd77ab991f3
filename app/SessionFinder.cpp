/*
 * Resolves a name against the live session only, as a path below its root or by a depth-first
 * search, and answers null without a level manager, a session or a match.
 */
#include "app/SessionFinder.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/ScenarioExtensions.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

// The object of the current session named `name`, or null (the next finder tries).
GameObject* FindInSession(std::string_view name) {
    auto* lm = FindObjectOfType<LevelManager>();
    GameObject* session = lm ? lm->currentSessionObj.get() : nullptr;
    if (!session) return nullptr;
    const std::string& root = session->name;
    // With a root named "Session2", "Session2/r0c1" looks up "r0c1"; "Session21/r0c1" fails the
    // '/' test and goes to the search below.
    if (name.size() > root.size() && name.substr(0, root.size()) == root &&
        name[root.size()] == '/') {
        Transform* t = session->transform().Find(name.substr(root.size() + 1));
        return t ? &t->gameObject() : nullptr;
    }
    std::vector<Transform*> stack{&session->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name == name) return &t->gameObject();
        const auto& kids = t->children();
        // Pushed last to first, so the first child is popped next and the earliest of several
        // equal names wins.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace

void AddSessionFinder() {
    static bool done = false;
    if (done) return;
    done = true;
    ScenarioExtensions::AddObjectFinder(FindInSession);
}

}  // namespace ph
