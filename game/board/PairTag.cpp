/*
 * Records the pair's index and paints every material of the tagged renderers in its colour.
 */
#include "game/board/PairTag.h"

#include "platform/visual/Renderer.h"

namespace ph {

PH_DEFINE_COMPONENT(PairTag)

void PairTag::SetPair(int index) {
    pairIndex = index;
    if (colors.empty() || index < 0) return;
    // With three colours, index 4 takes colour 1.
    const Color& c = colors[static_cast<size_t>(index) % colors.size()];
    for (const auto& r : tagRenderers)
        if (r)
            for (auto& m : r->materials())
                m->color = c;
}

}  // namespace ph
