/*
 * Paints coloured rims round groups of meshes in screen space. Draw sorts the outlined meshes by
 * outline layer, then runs three programs per layer: silhouettes into mask_, a row search into the
 * two search textures, and a column search that blends the rim onto the target. The steps talk
 * through texture channels: mask colour is the rim colour, and mask alpha is the rim width in
 * pixels over 255, with 0 meaning no shape. Init must succeed before Draw, and each step relies on
 * GL state set by the one before.
 */
#include "platform/sdl/OutlinePass.h"

#include <algorithm>
#include <map>

#include "platform/render/Outline.h"

namespace ph {
namespace {

// Bounds the search cost: each step reads 2 * radius + 1 texels per pixel, so 65 at this cap.
// Widths and row distances also stay far inside the n / 255 range of their 8-bit channels.
constexpr int kMaxRadius = 32;

const char* kSilhouetteVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Alpha carries the rim width, not an opacity, so this output must reach the mask unblended.
const char* kSilhouetteFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

// Along each row: the nearest mask pixel whose width reaches this far, and how far it is.
const char* kHorizontal = R"(
uniform sampler2D uMask;
uniform int uRadius;
layout(location = 0) out vec4 outNearest;
layout(location = 1) out vec4 outDistance;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uMask, 0) - 1;
    float best = 1000.0;
    vec4 nearest = vec4(0.0);
    for (int dx = -uRadius; dx <= uRadius; ++dx) {
        vec4 m = texelFetch(uMask, clamp(p + ivec2(dx, 0), ivec2(0), last), 0);
        float d = abs(float(dx));
        if (m.a > 0.0 && d <= m.a * 255.0 + 0.5 && d < best) {
            best = d;
            nearest = m;
        }
    }
    outNearest = nearest;
    outDistance = vec4(min(best, 255.0) / 255.0);
}
)";

// Down each column: the nearest shape pixel in the plane; paints the rim outside the shape.
const char* kVertical = R"(
uniform sampler2D uNearest;
uniform sampler2D uDistance;
uniform sampler2D uMask;
uniform int uRadius;
layout(location = 0) out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uMask, 0) - 1;
    if (texelFetch(uMask, p, 0).a > 0.0) discard;
    float alpha = 0.0;
    vec3 color = vec3(0.0);
    for (int dy = -uRadius; dy <= uRadius; ++dy) {
        ivec2 q = clamp(p + ivec2(0, dy), ivec2(0), last);
        vec4 n = texelFetch(uNearest, q, 0);
        if (n.a <= 0.0) continue;
        float dx = texelFetch(uDistance, q, 0).r * 255.0;
        float d = length(vec2(dx, float(dy)));
        float a = clamp(n.a * 255.0 + 0.5 - d, 0.0, 1.0);
        if (a > alpha) {
            alpha = a;
            color = n.rgb;
        }
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(color, alpha);
}
)";

// What one outline layer gathers before drawing. The pointers lead into the scene snapshot and
// hold only during Draw; radius is the widest rim in the group, and area is the group's screen
// bounds without any rim.
struct LayerItems {
    std::vector<const MeshItem*> items;
    float radius = 0;
    PixelRect area;
};

// Widens by `by` on every side and clamps to a w by h picture: x 2, width 5 grown by 4 spans 0 to
// 11. A rectangle that stays outside the picture gets a negative size, which empty() reports.
PixelRect Grow(PixelRect r, int by, int w, int h) {
    int x0 = std::max(0, r.x - by), y0 = std::max(0, r.y - by);
    int x1 = std::min(w, r.x + r.width + by), y1 = std::min(h, r.y + r.height + by);
    return {x0, y0, x1 - x0, y1 - y0};
}

// An empty side is ignored, so a default rectangle can start a running union without pulling it
// towards the origin.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// At density 2 a frontWidth of 1.5 gives 3 pixels on layer 0, but 8 on layer 1, where the doubled
// 3 points are raised to 4. Negative widths count as 0 and densities below 1 as 1. Draw calls this
// twice per item and needs the same answer both times.
float OutlinePass::RimPixels(int layer, float frontWidth, float density) {
    float points = std::max(frontWidth, 0.0f);
    if (layer > 0) points = std::max(points * 2.0f, 4.0f);
    return std::min(points * std::max(density, 1.0f), float(kMaxRadius));
}

bool OutlinePass::Init(std::string& error) {
    if (!silhouette_.Build("outline silhouette", kSilhouetteVertex, kSilhouetteFragment, error) ||
        !horizontal_.Build("outline rows", ScreenQuad::VertexSource(), kHorizontal, error) ||
        !vertical_.Build("outline columns", ScreenQuad::VertexSource(), kVertical, error))
        return false;
    silModel_ = silhouette_.Uniform("uModel");
    silViewProjection_ = silhouette_.Uniform("uViewProjection");
    silColor_ = silhouette_.Uniform("uColor");
    hMask_ = horizontal_.Uniform("uMask");
    hRadius_ = horizontal_.Uniform("uRadius");
    vColor_ = vertical_.Uniform("uNearest");
    vDistance_ = vertical_.Uniform("uDistance");
    vMask_ = vertical_.Uniform("uMask");
    vRadius_ = vertical_.Uniform("uRadius");
    return true;
}

// Both textures are always created together, so the size of one stands for both. The framebuffer
// object is made once and has the textures attached again after they are remade.
bool OutlinePass::EnsureSearch(int width, int height) {
    if (searchFbo_ && searchColor_.width() == width && searchColor_.height() == height) return true;
    if (!searchFbo_) glGenFramebuffers(1, &searchFbo_);
    searchColor_.Create(width, height, TextureFormat::Rgba8, nullptr, false);
    searchDistance_.Create(width, height, TextureFormat::R8, nullptr, false);
    glBindFramebuffer(GL_FRAMEBUFFER, searchFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, searchColor_.id(),
                           0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D,
                           searchDistance_.id(), 0);
    // A framebuffer object writes only its first colour attachment by default; without this list
    // the distances from the row search would be lost.
    const GLenum buffers[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, buffers);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void OutlinePass::Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
                       LayerMask layers, RenderTarget& target) {
    // The map iterates in ascending key order, so rims of higher outline layers are painted over
    // those of lower ones.
    std::map<int, LayerItems> byLayer;
    for (const MeshItem& item : scene.meshes) {
        // Two different layers are in play: item.layer decides whether this view sees the object,
        // while outlineLayer decides which group its rim joins.
        if (!item.outline || !layers.Contains(item.layer)) continue;
        const GpuMesh* gpu = ctx.meshes.Get(*item.mesh, ctx.frame);
        if (!gpu) continue;
        const Outline& o = *item.outline;
        float px = RimPixels(o.outlineLayer, o.frontWidth, ctx.pixelDensity);
        // Anything narrower would round to width 0 in the mask, which the searches read as no
        // shape; 0.5 itself rounds to 1.
        if (px < 0.5f) continue;
        LayerItems& l = byLayer[o.outlineLayer];
        l.items.push_back(&item);
        l.radius = std::max(l.radius, px);
        l.area = Union(l.area, ProjectBounds(view, (*item.mesh)->bounds.Transformed(item.model)));
    }
    if (byLayer.empty()) return;
    if (!mask_.EnsureSharingDepth(target) || !EnsureSearch(target.width(), target.height())) return;

    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    for (auto& [layer, l] : byLayer) {
        // Rounded up so that the loops reach the widest rim of the group; narrower items still
        // stop at their own width, read from the mask.
        int radius = int(std::ceil(l.radius));
        // Each step reads up to `radius` pixels beyond the one before, so each works on a wider
        // rectangle than the next: the rim, the rows it reads, the mask those read.
        int w = target.width(), h = target.height();
        // With a radius of 3 the margins round the area are 4, 7 and 10 pixels, before clamping to
        // the picture.
        PixelRect rim = Grow(l.area, radius + 1, w, h);
        PixelRect rows = Grow(rim, radius, w, h);
        PixelRect shape = Grow(rows, radius, w, h);
        if (rim.empty()) continue;
        // The scissor limits the clear too. Pixels outside `shape` may still hold an earlier
        // layer, but the row search never reads that far.
        glScissor(shape.x, shape.y, shape.width, shape.height);

        // The shape: visible parts only, each carrying its colour and width.
        mask_.Bind();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // Needed on every pass of the loop, as the previous layer's column step leaves blending
        // on.
        glDisable(GL_BLEND);
        if (target.depthTexture()) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            // Pulls the silhouette slightly towards the camera, so that it passes against the
            // depth its own surface left in the scene instead of breaking up through rounding.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -2.0f);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // The depth texture belongs to the target and is only borrowed, so the silhouettes must
        // not write to it.
        glDepthMask(GL_FALSE);
        silhouette_.Use();
        ShaderProgram::Set(silViewProjection_, view.viewProjection);
        for (const MeshItem* item : l.items) {
            const Outline& o = *item->outline;
            float px = RimPixels(o.outlineLayer, o.frontWidth, ctx.pixelDensity);
            Color c = o.frontColor;
            // Only the red, green and blue of frontColor are used. A width of 4.4 pixels is stored
            // as 4 / 255, and the shaders multiply by 255 to get 4 back.
            ShaderProgram::Set(silColor_, Color{c.r, c.g, c.b, std::round(px) / 255.0f});
            ShaderProgram::Set(silModel_, item->model);
            const GpuMesh* gpu = ctx.meshes.Get(*item->mesh, ctx.frame);
            glBindVertexArray(gpu->vao);
            glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_DEPTH_TEST);

        // Rows, then columns onto the picture.
        glScissor(rows.x, rows.y, rows.width, rows.height);
        // No clear is needed here: the row shader never discards, so it overwrites every pixel
        // inside the scissor. Blending is still off, which keeps the stored widths and distances
        // exact.
        glBindFramebuffer(GL_FRAMEBUFFER, searchFbo_);
        glViewport(0, 0, target.width(), target.height());
        horizontal_.Use();
        ShaderProgram::Set(hMask_, 0);
        ShaderProgram::Set(hRadius_, radius);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mask_.color().id());
        ctx.screen.Draw();

        glScissor(rim.x, rim.y, rim.width, rim.height);
        target.Bind();
        glEnable(GL_BLEND);
        // Colour is mixed by the rim's alpha, while the target's own alpha is left as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // For a shape pixel of width 3 lying 2 columns and 2 rows away, the distance is 2.83 and
        // the rim alpha 3.5 - 2.83 = 0.67; at 3 columns and 2 rows it has dropped to 0.
        vertical_.Use();
        ShaderProgram::Set(vColor_, 0);
        ShaderProgram::Set(vDistance_, 1);
        ShaderProgram::Set(vMask_, 2);
        ShaderProgram::Set(vRadius_, radius);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, searchColor_.id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, searchDistance_.id());
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, mask_.color().id());
        ctx.screen.Draw();
        // Makes unit 0 current again, so later binds that name no unit do not land on unit 2.
        glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace ph
