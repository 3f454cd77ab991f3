#include "platform/gl/WorldLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Hash.h"
#include "platform/gl/OutlinePass.h"
#include "platform/gl/RenderContext.h"
#include "platform/gl/ShadowBlobs.h"
#include "platform/gl/StillLayer.h"
#include "platform/gl/WorldItems.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/Outline.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/ParticleSystemRenderer.h"
#include "platform/visual/TextMesh.h"

namespace ph {
namespace {

constexpr int kEdge = 2;                   // pixels past a box that rasterising may still touch
constexpr float kMostOfThePicture = 0.2f;  // a larger change is drawn whole
constexpr size_t kMostAreas = 4;           // boxes a frame draws again, at most
constexpr float kLift = 0.004f;            // the shadow pass's lift over the receiving face

// A box round `center` reaching `radius` every way.
Bounds Around(const Vector3& center, float radius) {
    return Bounds(center, Vector3(2 * radius));
}

// The farthest a mesh's box reaches from its origin.
float Extent(const Bounds& b) {
    return glm::length(glm::max(glm::abs(b.min()), glm::abs(b.max())));
}

}  // namespace

bool WorldLayer::Item::operator<(const Item& o) const {
    if (sum != o.sum) return sum < o.sum;
    if (area.x != o.area.x) return area.x < o.area.x;
    if (area.y != o.area.y) return area.y < o.area.y;
    if (area.width != o.area.width) return area.width < o.area.width;
    return area.height < o.area.height;
}

bool WorldLayer::Item::operator==(const Item& o) const {
    return sum == o.sum && area.x == o.area.x && area.y == o.area.y && area.width == o.area.width &&
           area.height == o.area.height;
}

PixelRect WorldLayer::Reach(const ViewState& view, const Bounds& b, int grow) {
    const PixelRect all{0, 0, view.width, view.height};
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                       i & 4 ? b.max().z : b.min().z);
        if ((view.viewProjection * Vector4(corner, 1)).w <= 1e-5f) return all;
    }
    PixelRect r = ProjectBounds(view, b);
    if (r.empty()) return r;
    int x0 = std::max(0, r.x - grow), y0 = std::max(0, r.y - grow);
    int x1 = std::min(view.width, r.x + r.width + grow);
    int y1 = std::min(view.height, r.y + r.height + grow);
    return {x0, y0, x1 - x0, y1 - y0};
}

WorldLayer::Start WorldLayer::Plan(RenderContext& ctx, const ViewState& view,
                                   const SceneSnapshot& scene, LayerMask mask,
                                   const Color& background) {
    whole_ = {0, 0, view.width, view.height};
    std::swap(items_, last_);
    items_.clear();
    // Once per frame, so whatever changes by itself (rainbows, textures, particles, texts, lines)
    // never matches the last frame.
    const uint64_t now = HashOf(ctx.frame);

    // How far outlines reach past what they outline: a surface that changed may change the rim
    // of every pixel that far round it.
    float rim = 0;
    for (const MeshItem& item : scene.meshes)
        if (item.outline && mask.Contains(item.layer))
            rim = std::max(rim, OutlinePass::RimPixels(item.outline->outlineLayer,
                                                       item.outline->frontWidth, ctx.pixelDensity));
    reach_ = int(std::ceil(rim)) + 1 + kEdge;

    for (const MeshItem& item : scene.meshes) {
        if (!mask.Contains(item.layer)) continue;
        const GpuMesh* gpu = ctx.meshes.Get(*item.mesh, ctx.frame);
        if (!gpu) continue;
        GLuint texture = item.material && !item.material->texture.empty()
                             ? ctx.textures.Named(item.material->texture)
                             : 0;
        MeshLook look = MeshProgram::LookOf(item.material, texture);
        Vector4 rimCode =
            item.outline ? OutlinePass::RimCode(*item.outline, ctx.pixelDensity) : Vector4(0);
        MeshInstance drawn =
            MeshProgram::Instance(item.model, item.material, {1, 1, 1, 1}, rimCode);
        const Shading shading = item.material ? item.material->shading : Shading::Lit;
        uint64_t sum = HashOf(gpu->vao, gpu->version, drawn, look, shading);
        if (texture || look != MeshLook::Plain) sum = HashOf(sum, now);
        items_.push_back({sum, Reach(view, (*item.mesh)->bounds.Transformed(item.model), reach_)});
    }
    if (scene.lighting.hasKeyLight)
        for (const ShadowBlob& b : FindShadowBlobs(scene.bodies, mask)) {
            Vector3 lo(b.clipMin.x, b.center.y + kLift, b.clipMin.y);
            Vector3 hi(b.clipMax.x, b.center.y + kLift, b.clipMax.y);
            Vector3 r(b.radii.x, 0, b.radii.y);
            lo = glm::max(lo, b.center - r);
            hi = glm::min(hi, b.center + r);
            lo.y = hi.y = b.center.y + kLift;
            items_.push_back({HashOf(b), Reach(view, Bounds((lo + hi) * 0.5f, hi - lo), kEdge)});
        }
    // Lines and texts by what they draw; particles change every frame.
    for (const LineRenderer* line : scene.lines) {
        if (!mask.Contains(line->gameObject().layer)) continue;
        Bounds box;
        uint64_t sum = 0;
        if (LinePlace(ctx, view, *line, box, sum)) items_.push_back({sum, Reach(view, box, kEdge)});
    }
    for (const ParticleItem& p : scene.particles) {
        if (!mask.Contains(p.layer)) continue;
        const ParticleSystem& system = *p.system;
        Matrix4 toWorld = system.simulationSpace == ParticleSpace::Local
                              ? system.transform().localToWorldMatrix()
                              : Matrix4(1);
        float reach = 1;
        if (p.renderer->renderMode == ParticleRenderMode::Mesh && p.renderer->mesh)
            reach = std::max(reach, Extent(p.renderer->mesh->bounds));
        for (const Particle& q : system.particles())
            items_.push_back(
                {now, Reach(view, Around(Vector3(toWorld * Vector4(q.position, 1)), q.size * reach),
                            kEdge)});
    }
    for (const TextMesh* text : scene.texts) {
        if (!mask.Contains(text->gameObject().layer)) continue;
        Bounds box;
        uint64_t sum = 0;
        if (TextMeshPlace(ctx, *text, box, sum)) items_.push_back({sum, Reach(view, box, kEdge)});
    }
    std::sort(items_.begin(), items_.end());

    const uint64_t uniforms = ctx.meshProgram.UniformsChecksum(MeshLook::Plain);
    viewSum_ =
        HashOf(StillLayer::ViewChecksum(view, uniforms, background), reach_, ctx.pixelDensity);

    // What is in one frame's list and not the other's changed: the box round those pixels.
    changed_.clear();
    std::set_symmetric_difference(items_.begin(), items_.end(), last_.begin(), last_.end(),
                                  std::back_inserter(changed_));
    // Boxes closer than an outline's reach are drawn as one: a rim drawn in one box reads the
    // rim buffer round it, which must not be a box still to be drawn again.
    areas_.clear();
    for (const Item& c : changed_)
        if (!c.area.empty()) areas_.push_back(c.area);
    const int apart = reach_ + kEdge;
    auto near = [&](const PixelRect& a, const PixelRect& b) {
        return Overlap({a.x - apart, a.y - apart, a.width + 2 * apart, a.height + 2 * apart}, b);
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas_.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas_.size() && !merged; ++j)
                if (near(areas_[i], areas_[j]) || areas_.size() > kMostAreas) {
                    areas_[i] = Union(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + long(j));
                    merged = true;
                }
    }
    float covered = 0;
    for (const PixelRect& r : areas_)
        covered += float(r.width) * float(r.height);
    const bool sameView = viewSum_ == lastViewSum_;
    lastViewSum_ = viewSum_;
    small_ = sameView && covered <= kMostOfThePicture * float(whole_.width) * float(whole_.height);
    return lastStart_ = small_ && kept_ && picture_.made() ? Start::Part : Start::Whole;
}

bool WorldLayer::Meets(const ViewState& view, const Bounds& world, const PixelRect& area) {
    return Overlap(Reach(view, world, kEdge), area);
}

void WorldLayer::Restore(const RenderTarget& target) const {
    picture_.Into(target, whole_);
}

void WorldLayer::Keep(const RenderTarget& target) {
    // A frame that changed much is likely followed by another: it is not kept.
    if (!small_ || !picture_.Ensure(target, false, "world layer")) {
        kept_ = false;
        return;
    }
    if (lastStart_ == Start::Part)
        for (const PixelRect& r : areas_)
            picture_.From(target, r);
    else
        picture_.From(target, whole_);
    kept_ = true;
}

void WorldLayer::Release() {
    picture_.Release();
    kept_ = false;
    lastStart_ = Start::Whole;
}

}  // namespace ph
