/*
 * Sorts the enabled root canvases, then walks each hierarchy depth first, adding an object's
 * graphics before those of its children.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ph {
namespace {
void Collect(Transform& t, Canvas* root, std::vector<DrawnGraphic>& out) {
    GameObject& go = t.gameObject();
    // Returning here skips the whole subtree, not just this object.
    if (!go.activeInHierarchy()) return;
    // The root needs no check, as the caller has already filtered out disabled roots.
    if (Canvas* nested = go.GetComponent<Canvas>();
        nested && nested != root && !nested->isEnabled())
        return;
    for (const auto& c : go.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->isEnabled())
            out.push_back({g, root});
    for (size_t i = 0; i < t.children().size(); ++i)
        Collect(*t.children()[i], root, out);
}
}  // namespace

std::vector<DrawnGraphic> GraphicsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::activeCanvases())
        if (c->isEnabled() && c->isRootCanvas()) roots.push_back(c);
    // The sort must be stable, or canvases with equal sortingOrder could lose their creation
    // order.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<DrawnGraphic> out;
    for (Canvas* c : roots)
        Collect(c->transform(), c, out);
    return out;
}

}  // namespace ph
