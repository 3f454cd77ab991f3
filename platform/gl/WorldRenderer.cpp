#include "platform/gl/WorldRenderer.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Time.h"
#include "platform/gl/OpaqueGroup.h"
#include "platform/gl/WorldItems.h"
#include "platform/visual/Camera.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/TextMesh.h"

namespace ph {
namespace {

constexpr long kTrianglesPerFlush = 4000;  // see DrawOpaque

GLuint MaterialTexture(RenderContext& ctx, const Material* m) {
    return m && !m->texture.empty() ? ctx.textures.Named(m->texture) : 0;
}

bool SeeThrough(const Material* m) {
    return m && m->shading == Shading::Transparent;
}

// One see-through thing and how far from the camera it is.
struct Blended {
    enum Kind { Mesh, Line, Particles, Text } kind;
    size_t index;
    float depth;  // eye-space z: more negative is farther
};

// Clears the target as the camera says; each camera starts with no outlines of its own (draw
// buffer 1 only exists while the rims are drawn to). With a rim buffer, everything is cleared
// through the framebuffer the opaque pass draws with, so a software rasteriser clears each tile
// as it draws it, in one go, instead of going over the whole picture once per framebuffer.
// `fromStill`: the picture and its depth come from the still layer, only the rims are cleared.
// `area`: only that box is cleared, and everything drawn after stays in it.
void ClearFor(const Camera& camera, RenderTarget& target, bool fromStill,
              const PixelRect* area = nullptr) {
    target.Bind();
    if (area) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->x, area->y, area->width, area->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    if (target.rims().id()) {
        target.DrawToRims(true);
        const GLfloat none[4] = {0, 0, 0, 0};
        const GLfloat far = 1;
        Color c = camera.backgroundColor;
        const GLfloat background[4] = {c.r, c.g, c.b, c.a};
        if (camera.clearFlags == CameraClearFlags::SolidColor && !fromStill)
            glClearBufferfv(GL_COLOR, 0, background);
        if ((camera.clearFlags == CameraClearFlags::SolidColor && !fromStill) ||
            camera.clearFlags == CameraClearFlags::Depth)
            glClearBufferfv(GL_DEPTH, 0, &far);
        glClearBufferfv(GL_COLOR, 1, none);
        return;  // the opaque pass carries on drawing here
    }
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        GlClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        GlClearDepth(1);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// The opaque meshes the camera sees, every copy of a mesh with the same texture, look and
// winding in one group, nearest groups first. See-through meshes are left in `blended` for later.
// With an `area`, only the meshes whose pixels meet it.
std::vector<OpaqueGroup> CollectOpaque(RenderContext& ctx, const ViewState& view,
                                       const SceneSnapshot& scene, LayerMask mask,
                                       std::vector<Blended>& blended,
                                       const PixelRect* area = nullptr) {
    std::vector<OpaqueGroup> groups;
    std::unordered_map<uint64_t, size_t> groupOf;
    for (size_t i = 0; i < scene.meshes.size(); ++i) {
        const MeshItem& item = scene.meshes[i];
        if (!mask.Contains(item.layer)) continue;
        if (SeeThrough(item.material)) {
            blended.push_back({Blended::Mesh, i, (view.view * Vector4(item.center, 1)).z});
            continue;
        }
        if (area && !WorldLayer::Meets(view, (*item.mesh)->bounds.Transformed(item.model), *area))
            continue;
        const GpuMesh* gpu = ctx.meshes.Get(*item.mesh, ctx.frame);
        if (!gpu) continue;
        GLuint texture = MaterialTexture(ctx, item.material);
        bool mirrored = MeshProgram::Mirrors(item.model);
        MeshLook look = MeshProgram::LookOf(item.material, texture);
        uint64_t key = uint64_t(gpu->vao) << 35 | uint64_t(texture) << 3 | uint64_t(look) << 1 |
                       (mirrored ? 1 : 0);
        auto [it, added] = groupOf.emplace(key, groups.size());
        if (added) groups.push_back({gpu, texture, look, mirrored, key, {}});
        Vector4 rim =
            item.outline ? OutlinePass::RimCode(*item.outline, ctx.pixelDensity) : Vector4(0);
        OpaqueGroup& g = groups[it->second];
        g.instances.push_back(MeshProgram::Instance(item.model, item.material, {1, 1, 1, 1}, rim));
        g.depth += (view.view * Vector4(item.center, 1)).z;
    }
    // Nearest groups first (the figures before the board under them): pixels a nearer surface
    // already covers fail the depth test before they are shaded or written.
    std::stable_sort(groups.begin(), groups.end(), [](const OpaqueGroup& a, const OpaqueGroup& b) {
        return a.depth / float(a.instances.size()) > b.depth / float(b.instances.size());
    });
    return groups;
}

// Draws the groups whose `still` is `still`, each in one instanced draw with its rim code into
// the outline buffer.
void DrawGroups(RenderContext& ctx, const ViewState& view, const std::vector<OpaqueGroup>& groups,
                bool still) {
    // A software rasteriser shades vertices and bins triangles on this thread and fills pixels on
    // its own threads only once the work is handed over: handing it over every few thousand
    // triangles lets the pixels of the first groups fill while the next ones are binned.
    long unflushed = 0;
    for (const OpaqueGroup& g : groups) {
        if (g.still != still) continue;
        if (unflushed >= kTrianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
        unflushed += long(g.mesh->indexCount / 3) * long(g.instances.size());
        glFrontFace(view.FrontFace(g.mirrored));
        ctx.meshProgram.Draw(*g.mesh, g.instances.data(), g.instances.size(), g.texture, true,
                             g.look);
    }
}

// The opaque pass into a target ClearFor prepared, with the mesh program begun for the view:
// with a still layer, the groups that stood still come from its picture (or are drawn first and
// kept in it), the others are drawn over.
void DrawOpaque(RenderContext& ctx, const ViewState& view, std::vector<OpaqueGroup>& groups,
                StillLayer::Start start, StillLayer* still, RenderTarget& target) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    target.DrawToRims(true);
    if (start == StillLayer::Start::Keep && still) {
        DrawGroups(ctx, view, groups, true);
        still->Keep(target);
        target.DrawToRims(true);
    }
    DrawGroups(ctx, view, groups, false);
    target.DrawToRims(false);
    glFrontFace(view.FrontFace());
    glDisable(GL_CULL_FACE);
}

// The lines, particle systems and 3D texts the camera sees, beside the see-through meshes.
void CollectBlended(const ViewState& view, const SceneSnapshot& scene, LayerMask mask,
                    std::vector<Blended>& blended) {
    for (size_t i = 0; i < scene.lines.size(); ++i) {
        const LineRenderer& l = *scene.lines[i];
        if (!mask.Contains(l.gameObject().layer)) continue;
        Vector3 c = l.bounds().center;
        blended.push_back({Blended::Line, i, (view.view * Vector4(c, 1)).z});
    }
    for (size_t i = 0; i < scene.particles.size(); ++i) {
        if (!mask.Contains(scene.particles[i].layer)) continue;
        Vector3 c = scene.particles[i].system->transform().position();
        blended.push_back({Blended::Particles, i, (view.view * Vector4(c, 1)).z});
    }
    for (size_t i = 0; i < scene.texts.size(); ++i) {
        const TextMesh& t = *scene.texts[i];
        if (!mask.Contains(t.gameObject().layer)) continue;
        blended.push_back({Blended::Text, i, (view.view * Vector4(t.transform().position(), 1)).z});
    }
}

// One see-through mesh, alone, with the other see-through things already drawn behind it.
void DrawBlendedMesh(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
                     const MeshItem& item) {
    const GpuMesh* gpu = ctx.meshes.Get(*item.mesh, ctx.frame);
    if (!gpu) return;
    GLuint texture = MaterialTexture(ctx, item.material);
    ctx.batch.Flush();
    ctx.meshProgram.Begin(view, scene.lighting);
    glEnable(GL_CULL_FACE);
    glFrontFace(view.FrontFace(MeshProgram::Mirrors(item.model)));
    MeshInstance one = MeshProgram::Instance(item.model, item.material);
    ctx.meshProgram.Draw(*gpu, &one, 1, texture, false,
                         MeshProgram::LookOf(item.material, texture));
    glFrontFace(view.FrontFace());
    glDisable(GL_CULL_FACE);
}

// The see-through things, farthest first, blended over what is drawn; they test depth but do
// not write it.
void DrawBlended(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
                 std::vector<Blended>& blended) {
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.depth < b.depth; });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ctx.batch.Begin(view.viewProjection);
    for (const Blended& b : blended) {
        switch (b.kind) {
            case Blended::Mesh:
                DrawBlendedMesh(ctx, view, scene, scene.meshes[b.index]);
                break;
            case Blended::Line:
                DrawLine(ctx, view, *scene.lines[b.index]);
                break;
            case Blended::Particles:
                DrawParticles(ctx, view, scene.lighting, scene.particles[b.index]);
                break;
            case Blended::Text:
                DrawTextMesh(ctx, *scene.texts[b.index]);
                break;
        }
    }
    ctx.batch.Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace

bool WorldRenderer::Init(std::string& error) {
    return outlines_.Init(error);
}

ViewState WorldRenderer::ViewOf(const Camera& camera, int width, int height, bool flipped) {
    ViewState v;
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix();
    if (flipped) v.projection = UpsideDown() * v.projection;
    v.flipped = flipped;
    v.viewProjection = v.projection * v.view;
    v.eye = camera.transform().position();
    v.forward = math::Normalized(camera.transform().forward());
    v.orthographic = camera.orthographic;
    v.width = width;
    v.height = height;
    v.time = Time::time();
    return v;
}

void WorldRenderer::Draw(RenderContext& ctx, const Camera& camera, const SceneSnapshot& scene,
                         RenderTarget& target, StillLayer* still, WorldLayer* world) {
    ViewState view = ViewOf(camera, target.width(), target.height(), target.flipped());
    // The still and world layers hold what a camera that clears draws; a camera drawing over
    // another's picture starts from that picture instead.
    if (camera.clearFlags != CameraClearFlags::SolidColor || !target.rims().id()) {
        still = nullptr;
        if (world) world->Forget();
        world = nullptr;
    }
    ctx.meshProgram.Begin(view, scene.lighting);
    if (world && world->Plan(ctx, view, scene, camera.cullingMask, camera.backgroundColor) ==
                     WorldLayer::Start::Part) {
        // The kept world, with each box that changed drawn again in it.
        world->Restore(target);
        for (const PixelRect& area : world->areas())
            DrawPasses(ctx, camera, view, scene, target, nullptr, &area);
        glDisable(GL_SCISSOR_TEST);
    } else {
        DrawPasses(ctx, camera, view, scene, target, still, nullptr);
    }
    if (world) world->Keep(target);
}

void WorldRenderer::DrawPasses(RenderContext& ctx, const Camera& camera, const ViewState& view,
                               const SceneSnapshot& scene, RenderTarget& target, StillLayer* still,
                               const PixelRect* area) {
    LayerMask mask = camera.cullingMask;
    std::vector<Blended> blended;
    std::vector<OpaqueGroup> groups = CollectOpaque(ctx, view, scene, mask, blended, area);
    ctx.meshProgram.Begin(view, scene.lighting);
    StillLayer::Start start =
        still ? still->Plan(groups, view, ctx.meshProgram.UniformsChecksum(MeshLook::Plain),
                            camera.backgroundColor)
              : StillLayer::Start::Clear;
    const bool fromStill = start == StillLayer::Start::FromKept;
    if (fromStill) still->CopyInto(target);
    ClearFor(camera, target, fromStill, area);
    ctx.Mark("clear");
    DrawOpaque(ctx, view, groups, start, still, target);
    ctx.Mark("opaque meshes");
    shadows_.Draw(ctx, view, scene, mask);
    ctx.Mark("shadows");
    outlines_.Draw(ctx, view, scene, mask, target);
    ctx.Mark("outlines");
    target.Bind();
    CollectBlended(view, scene, mask, blended);
    if (!blended.empty()) DrawBlended(ctx, view, scene, blended);
    ctx.Mark("see-through");
}

}  // namespace ph
