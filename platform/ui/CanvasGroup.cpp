/*
 * Combines the canvas groups on an object and its parents into one answer. The three queries share
 * a walk up the hierarchy that skips disabled groups.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace ph {

PH_DEFINE_COMPONENT(CanvasGroup)

namespace {
template <class F>
void ForEachGroup(const GameObject& object, F&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->isEnabled()) fn(*g);
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    // Starts at 1, so an object under no group keeps its full alpha; two groups at 0.5 give 0.25.
    float a = 1;
    ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&blocks](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

}  // namespace ph
