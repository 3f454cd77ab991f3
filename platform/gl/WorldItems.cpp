/*
 * Draws lines, particles and text meshes placed in the world, mostly as quads in the shared batch.
 * Mesh particles go through the mesh program instead, after the batch is flushed. For lines and
 * texts a second function runs the same geometry step as the drawing one, but yields a world box
 * and a checksum of what was drawn from. It returns false, leaving both outputs untouched, when
 * there is nothing to draw, so a change to the geometry must reach both functions of a pair.
 */
#include "platform/gl/WorldItems.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Hash.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/RibbonBuilder.h"
#include "platform/gl/TextLayout.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/ParticleSystemRenderer.h"
#include "platform/visual/TextMesh.h"

namespace ph {
namespace {

// Null for an empty list and also for an empty first slot, so callers test the result. The
// renderer keeps ownership.
const Material* FirstMaterial(const Renderer& r) {
    return r.sharedMaterials.empty() ? nullptr : r.sharedMaterials[0].get();
}

}  // namespace

void DrawLine(RenderContext& ctx, const ViewState& view, const LineRenderer& line) {
    std::vector<RibbonEdge> edges =
        BuildRibbon(line.WorldPositions(), line.loop, line.startWidth, line.endWidth,
                    line.startColor, line.endColor, view);
    // A quad spans two neighbouring edges, so fewer than two give nothing to draw.
    if (edges.size() < 2) return;
    const Material* m = FirstMaterial(line);
    // White leaves the line's own colours as they are.
    Color tint = m ? m->color : Color{1, 1, 1, 1};
    GLuint texture = m ? ctx.textures.Named(m->texture) : 0;
    ctx.batch.Use(texture ? BatchMode::Picture : BatchMode::Flat, texture);
    // Five edges make four quads. Nothing here joins the last edge to the first, so a closed loop
    // has to come closed from BuildRibbon.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const RibbonEdge& a = edges[i];
        const RibbonEdge& b = edges[i + 1];
        // The texture runs along the line in u and across it in v, with 1 on the left edge and 0
        // on the right.
        ctx.batch.Quad(Batcher::Vertex(a.left, {a.along, 1}, a.color * tint),
                       Batcher::Vertex(b.left, {b.along, 1}, b.color * tint),
                       Batcher::Vertex(b.right, {b.along, 0}, b.color * tint),
                       Batcher::Vertex(a.right, {a.along, 0}, a.color * tint));
    }
}

// Builds the ribbon just as DrawLine does, so the box includes the line's width and its turn
// towards the view.
bool LinePlace(RenderContext& ctx, const ViewState& view, const LineRenderer& line, Bounds& box,
               uint64_t& sum) {
    const std::vector<Vector3> points = line.WorldPositions();
    std::vector<RibbonEdge> edges = BuildRibbon(points, line.loop, line.startWidth, line.endWidth,
                                                line.startColor, line.endColor, view);
    if (edges.size() < 2) return false;
    // The sum is taken from the line's points and settings, not from the finished edges. The view
    // shapes the box but is not part of the sum.
    Hasher h;
    h.List(points).Add(line.loop).Add(line.startWidth).Add(line.endWidth);
    h.Add(line.startColor).Add(line.endColor);
    if (const Material* m = FirstMaterial(line)) {
        h.Add(m->color);
        // A texture may change by itself: the line then counts as changed every frame.
        if (!m->texture.empty()) h.Add(ctx.frame);
    }
    sum = h.Value();
    // Starts inside out, so the first edge replaces both ends.
    Vector3 lo(1e30f), hi(-1e30f);
    for (const RibbonEdge& e : edges) {
        lo = glm::min(lo, glm::min(e.left, e.right));
        hi = glm::max(hi, glm::max(e.left, e.right));
    }
    // Bounds takes a centre and a full size: corners (0, 0, 0) and (4, 2, 0) give centre (2, 1, 0)
    // and size (4, 2, 0).
    box = Bounds((lo + hi) * 0.5f, hi - lo);
    return true;
}

// Places and sorts the particles once, then draws them either as copies of a mesh or as squares
// facing the camera.
void DrawParticles(RenderContext& ctx, const ViewState& view, const SceneLighting& lighting,
                   const ParticleItem& item) {
    const ParticleSystem& system = *item.system;
    const ParticleSystemRenderer& renderer = *item.renderer;
    // Local particles move with the system's transform; otherwise their positions are already in
    // the world. The matrix is applied to positions, so it does not scale a particle's size.
    Matrix4 toWorld = system.simulationSpace == ParticleSpace::Local
                          ? system.transform().localToWorldMatrix()
                          : Matrix4(1);
    struct Placed {
        Vector3 position;
        float depth;
        // Points into the system's own list, which must not change while this call runs.
        const Particle* p;
    };
    std::vector<Placed> placed;
    placed.reserve(system.particles().size());
    for (const Particle& p : system.particles()) {
        Vector3 w(toWorld * Vector4(p.position, 1));
        placed.push_back({w, (view.view * Vector4(w, 1)).z, &p});
    }
    // Ascending view z puts -10 before -2. With the view looking down negative z that is far to
    // near, as blending needs. Particles at equal depth may come out in either order.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
    const Material* m = FirstMaterial(renderer);
    Color tint = m ? m->color : Color{1, 1, 1, 1};

    if (renderer.renderMode == ParticleRenderMode::Mesh) {
        const GpuMesh* gpu = renderer.mesh ? ctx.meshes.Get(renderer.mesh, ctx.frame) : nullptr;
        if (!gpu) return;
        // Sends out what was batched earlier, so it is drawn before the meshes and before their
        // program takes over.
        ctx.batch.Flush();
        ctx.meshProgram.Begin(view, lighting);
        GLuint texture = m ? ctx.textures.Named(m->texture) : 0;
        std::vector<MeshInstance> copies;
        copies.reserve(placed.size());
        for (const Placed& q : placed) {
            // Scales first, then moves, so a mesh grows about its own origin. Particles get no
            // rotation here.
            Matrix4 model = glm::scale(glm::translate(Matrix4(1), q.position), Vector3(q.p->size));
            // The material goes in together with the particle's colour, so the tint worked out
            // above is left to the squares.
            copies.push_back(MeshProgram::Instance(model, m, q.p->color));
        }
        glEnable(GL_CULL_FACE);
        // Which winding counts as the front depends on the view, so it is set before culling drops
        // the back faces.
        glFrontFace(view.FrontFace());
        // A missing material is treated like one that is not transparent.
        ctx.meshProgram.Draw(*gpu, copies.data(), copies.size(), texture,
                             !m || m->shading != Shading::Transparent,
                             MeshProgram::LookOf(m, texture));
        // Culling was on for the meshes alone; left on, it would reach whatever is drawn next.
        glDisable(GL_CULL_FACE);
        return;
    }

    GLuint texture = m ? ctx.textures.Named(m->texture) : 0;
    // Untextured particles use the disc mode, not the flat one lines fall back to.
    ctx.batch.Use(texture ? BatchMode::Picture : BatchMode::Disc, texture);
    // The camera's right and up in the world, from the view matrix rows.
    Vector3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    Vector3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    for (const Placed& q : placed) {
        // Half the size each way from the centre: a size of 2 reaches 1 unit left, right, up and
        // down.
        float h = q.p->size * 0.5f;
        Color c = q.p->color * tint;
        Vector3 r = right * h, u = up * h;
        ctx.batch.Quad(Batcher::Vertex(q.position - r - u, {0, 0}, c),
                       Batcher::Vertex(q.position + r - u, {1, 0}, c),
                       Batcher::Vertex(q.position + r + u, {1, 1}, c),
                       Batcher::Vertex(q.position - r + u, {0, 1}, c));
    }
}

namespace {

// A text's glyphs laid out and placed as DrawTextMesh draws them.
struct PlacedText {
    GlyphAtlas* atlas = nullptr;
    TextBlock block;
    // In layout pixels, added before the scaling to world units.
    Vector2 offset;
    float unit = 0;
    Matrix4 toWorld{1};
    // With offset -5 and unit 0.1, x = 10 becomes 0.5 in the text's own space, and the transform
    // then takes it into the world.
    Vector3 At(float x, float y) const {
        return Vector3(toWorld * Vector4((x + offset.x) * unit, (y + offset.y) * unit, 0, 1));
    }
};

// False when the text draws nothing; `generation` is the atlas's before the layout.
bool Place(RenderContext& ctx, const TextMesh& text, PlacedText& out, int& generation) {
    if (text.text.empty()) return false;
    out.atlas = ctx.fonts.Atlas(text.font.get(), text.effectiveFontSize());
    if (!out.atlas) return false;
    // Read before the layout, which may add glyphs, so the caller can compare afterwards.
    generation = out.atlas->generation();
    out.block = LayoutText(*out.atlas, text.text, 0, text.lineSpacing, text.alignment);
    if (out.block.glyphs.empty()) return false;
    int anchor = static_cast<int>(text.anchor);
    int column = anchor % 3, row = anchor / 3;  // UpperLeft .. LowerRight
    // Moves the block so that its anchor lies at the object's origin. A 100 x 40 block with anchor
    // 5 (column 2, row 1) shifts by (-100, 20): its right edge and middle land there.
    out.offset =
        Vector2(-out.block.size.x * 0.5f * float(column), out.block.size.y * 0.5f * float(row));
    out.unit = text.unitsPerPixel();
    out.toWorld = text.transform().localToWorldMatrix();
    return true;
}

}  // namespace

void DrawTextMesh(RenderContext& ctx, const TextMesh& text) {
    PlacedText t;
    int generation = 0;
    if (!Place(ctx, text, t, generation)) return;
    // A changed generation means the layout altered the atlas. Quads already batched go out first,
    // before Texture() is asked for the new state.
    if (t.atlas->generation() != generation) ctx.batch.Flush();
    ctx.batch.Use(BatchMode::Coverage, t.atlas->Texture());
    for (const PlacedGlyph& g : t.block.glyphs) {
        ctx.batch.Quad(Batcher::Vertex(t.At(g.min.x, g.min.y), {g.uv.x, g.uv.y}, text.color),
                       Batcher::Vertex(t.At(g.max.x, g.min.y), {g.uv.z, g.uv.y}, text.color),
                       Batcher::Vertex(t.At(g.max.x, g.max.y), {g.uv.z, g.uv.w}, text.color),
                       Batcher::Vertex(t.At(g.min.x, g.max.y), {g.uv.x, g.uv.w}, text.color));
    }
}

// Shares Place with DrawTextMesh, so the box encloses the same glyph quads. Laying out may add
// glyphs to the atlas here too, though nothing is drawn.
bool TextMeshPlace(RenderContext& ctx, const TextMesh& text, Bounds& box, uint64_t& sum) {
    PlacedText t;
    int generation = 0;
    if (!Place(ctx, text, t, generation)) return false;
    Vector3 lo(1e30f), hi(-1e30f);
    Hasher h;
    // The atlas's texture and generation are included, so a rebuilt atlas changes the sum even
    // when the text itself did not.
    h.Add(t.atlas->Texture()).Add(t.atlas->generation()).Add(t.toWorld).Add(text.color);
    h.Add(t.block.glyphs.size());
    for (const PlacedGlyph& g : t.block.glyphs) {
        // All four corners are measured, because a rotated text can have its extremes at any of
        // them.
        for (Vector3 p : {t.At(g.min.x, g.min.y), t.At(g.max.x, g.max.y), t.At(g.min.x, g.max.y),
                          t.At(g.max.x, g.min.y)}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Glyph corners are in layout pixels; the world matrix and the unit, added separately,
        // account for a moved or resized text.
        h.Add(g.min).Add(g.max).Add(g.uv);
    }
    sum = h.Add(t.unit).Value();
    box = Bounds((lo + hi) * 0.5f, hi - lo);
    return true;
}

}  // namespace ph
