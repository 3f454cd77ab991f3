#include "platform/gl/StillLayer.h"

#include <algorithm>

#include "platform/core/Hash.h"

namespace ph {
namespace {

// Whether a group's pixels depend only on its copies, its mesh, the view and the lights.
bool Keepable(const OpaqueGroup& g) {
    if (g.texture || g.look != MeshLook::Plain) return false;
    return std::all_of(g.instances.begin(), g.instances.end(),
                       [](const MeshInstance& m) { return m.rim[3] == 0; });
}

}  // namespace

uint64_t StillLayer::ViewChecksum(const ViewState& view, uint64_t uniforms,
                                  const Color& background) {
    return HashOf(uniforms, background, view.width, view.height, view.flipped);
}

StillLayer::Start StillLayer::Plan(std::vector<OpaqueGroup>& groups, const ViewState& view,
                                   uint64_t uniforms, const Color& background) {
    // Each keepable group's checksum, against the one it had last frame.
    seen_.clear();
    still_.clear();
    for (OpaqueGroup& g : groups) {
        g.still = false;
        if (!Keepable(g)) continue;
        const uint64_t sum = Hasher().Add(g.mesh->version).List(g.instances).Value();
        seen_.emplace_back(g.key, sum);
        auto last =
            std::lower_bound(groups_.begin(), groups_.end(), std::make_pair(g.key, uint64_t(0)));
        g.still = last != groups_.end() && last->first == g.key && last->second == sum;
        if (g.still) still_.emplace_back(g.key, sum);
    }
    std::sort(seen_.begin(), seen_.end());
    std::swap(groups_, seen_);

    // The still groups in key order, with what they are drawn with and into: what a kept
    // picture shows.
    uint64_t layer = 0;
    if (!still_.empty()) {
        std::sort(still_.begin(), still_.end());
        Hasher h;
        h.Add(ViewChecksum(view, uniforms, background));
        for (const auto& [key, sum] : still_)
            h.Add(key).Add(sum);
        layer = h.Value();
    }
    const bool stable = layer && layer == lastLayer_;
    lastLayer_ = layer;
    if (layer && layer == kept_) return lastStart_ = Start::FromKept;
    if (stable) {
        planned_ = layer;
        return lastStart_ = Start::Keep;
    }
    // Still for one frame only: drawn with the others, in their order.
    for (OpaqueGroup& g : groups)
        g.still = false;
    return lastStart_ = Start::Clear;
}

void StillLayer::Keep(const RenderTarget& target) {
    const uint64_t planned = planned_;
    planned_ = 0;
    if (!planned || !picture_.Ensure(target, true, "still layer")) return;
    picture_.From(target, {0, 0, target.width(), target.height()});
    kept_ = planned;
}

void StillLayer::CopyInto(const RenderTarget& target) const {
    picture_.Into(target, {0, 0, target.width(), target.height()});
}

void StillLayer::Release() {
    picture_.Release();
    kept_ = planned_ = 0;
    lastStart_ = Start::Clear;
}

}  // namespace ph
