#include "platform/gl/ShadowBlobs.h"

#include <algorithm>

namespace ph {
namespace {

constexpr float kContact = 0.05f;  // a body resting this far into its ground still stands on it
constexpr float kFadeHeight = 1.5f;
constexpr float kDarkness = 0.5f;
constexpr float kSameHeight = 0.25f;  // parts starting this close in height are one body

// A caster over its ground, before overlapping parts are joined.
struct Patch {
    size_t ground;
    float bottom;
    Vector2 lo, hi;  // x-z footprint
};

bool Overlap(const Patch& a, const Patch& b) {
    return a.ground == b.ground && std::abs(a.bottom - b.bottom) < kSameHeight &&
           a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
}

}  // namespace

std::vector<ShadowBlob> FindShadowBlobs(const std::vector<ShadowBody>& bodies, LayerMask mask) {
    std::vector<Patch> patches;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const ShadowBody& caster = bodies[i];
        if (!caster.casts || !mask.Contains(caster.layer)) continue;
        Vector3 lo = caster.bounds.min(), hi = caster.bounds.max(), mid = caster.bounds.center;
        size_t ground = bodies.size();
        for (size_t j = 0; j < bodies.size(); ++j) {
            const ShadowBody& r = bodies[j];
            if (j == i || !mask.Contains(r.layer)) continue;
            Vector3 rlo = r.bounds.min(), rhi = r.bounds.max();
            if (rhi.y > lo.y + kContact) continue;
            if (mid.x < rlo.x || mid.x > rhi.x || mid.z < rlo.z || mid.z > rhi.z) continue;
            if (ground == bodies.size() || rhi.y > bodies[ground].bounds.max().y) ground = j;
        }
        if (ground == bodies.size()) continue;
        patches.push_back({ground, lo.y, {lo.x, lo.z}, {hi.x, hi.z}});
    }
    // The parts of one figure (a button and its holes) make one blob, not a darker pile. Each
    // patch swallows every later one it overlaps until it stops growing; a grown patch may now
    // reach an earlier one, so the sweep repeats until nothing joins (two sweeps, as a rule).
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < patches.size(); ++a)
            for (bool grew = true; grew;) {
                grew = false;
                for (size_t b = a + 1; b < patches.size();) {
                    if (!Overlap(patches[a], patches[b])) {
                        ++b;
                        continue;
                    }
                    patches[a].bottom = std::min(patches[a].bottom, patches[b].bottom);
                    patches[a].lo = glm::min(patches[a].lo, patches[b].lo);
                    patches[a].hi = glm::max(patches[a].hi, patches[b].hi);
                    patches[b] = patches.back();
                    patches.pop_back();
                    grew = joined = true;
                }
            }
    }

    std::vector<ShadowBlob> out;
    for (const Patch& p : patches) {
        const Bounds& ground = bodies[p.ground].bounds;
        float top = ground.max().y;
        float height = std::max(p.bottom - top, 0.0f);
        float fade = 1.0f - height / kFadeHeight;
        if (fade <= 0) continue;
        float grow = 1.0f + 0.35f * height;
        Vector2 mid = (p.lo + p.hi) * 0.5f, e = (p.hi - p.lo) * 0.5f;
        // Thin bodies (a limb seen edge on) still throw a round patch, not a sliver.
        float base = std::max(e.x, e.y);
        Vector2 radii(std::max(e.x, base * 0.6f) * 1.15f * grow,
                      std::max(e.y, base * 0.6f) * 1.15f * grow);
        Vector3 g = ground.min(), G = ground.max();
        out.push_back({Vector3(mid.x, top, mid.y), radii, kDarkness * fade, Vector2(g.x, g.z),
                       Vector2(G.x, G.z)});
    }
    return out;
}

}  // namespace ph
