/*
 * Works out where round shadow patches fall, without touching GL. Each casting body is matched
 * with the highest top face beneath its centre, and the result carries the patch's size, strength
 * and the ground rectangle it must be clipped to.
 */
#include "platform/sdl/ShadowBlobs.h"

#include <algorithm>

namespace ph {
namespace {

constexpr float kContact = 0.05f;  // a body resting this far into its ground still stands on it
constexpr float kFadeHeight = 1.5f;
constexpr float kDarkness = 0.5f;

}  // namespace

std::vector<ShadowBlob> FindShadowBlobs(const std::vector<ShadowBody>& bodies, LayerMask mask) {
    std::vector<ShadowBlob> out;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const ShadowBody& caster = bodies[i];
        if (!caster.casts || !mask.Contains(caster.layer)) continue;
        Vector3 lo = caster.bounds.min(), mid = caster.bounds.center;
        const ShadowBody* ground = nullptr;
        for (size_t j = 0; j < bodies.size(); ++j) {
            const ShadowBody& r = bodies[j];
            if (j == i || !mask.Contains(r.layer)) continue;
            Vector3 rlo = r.bounds.min(), rhi = r.bounds.max();
            if (rhi.y > lo.y + kContact) continue;
            // Only the centre has to be over the ground, so a patch can overhang the edge; hence
            // the clip corners.
            if (mid.x < rlo.x || mid.x > rhi.x || mid.z < rlo.z || mid.z > rhi.z) continue;
            if (!ground || rhi.y > ground->bounds.max().y) ground = &r;
        }
        if (!ground) continue;
        float top = ground->bounds.max().y;
        // A body sunk slightly into its ground counts as height 0, not as extra dark.
        float height = std::max(lo.y - top, 0.0f);
        // At height 0.75 fade is 0.5, so strength is 0.25; from 1.5 up there is no patch.
        float fade = 1.0f - height / kFadeHeight;
        if (fade <= 0) continue;
        float grow = 1.0f + 0.35f * height;
        Vector3 e = caster.bounds.extents;
        // Thin bodies (a flat button) still throw a round patch, not a sliver.
        float base = std::max(e.x, e.z);
        Vector2 radii(std::max(e.x, base * 0.6f) * 1.15f * grow,
                      std::max(e.z, base * 0.6f) * 1.15f * grow);
        Vector3 g = ground->bounds.min(), G = ground->bounds.max();
        out.push_back({Vector3(mid.x, top, mid.z), radii, kDarkness * fade, Vector2(g.x, g.z),
                       Vector2(G.x, G.z)});
    }
    return out;
}

}  // namespace ph
