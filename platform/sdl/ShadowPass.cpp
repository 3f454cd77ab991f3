/*
 * Darkens the picture under shadow-casting bodies in two steps. FindShadowBlobs supplies the
 * patches, which are drawn as flat quads into mask_ over the target's depth; a full-screen
 * triangle then blends black onto the target by the mask's red channel. Both steps share one
 * scissor rectangle, the union of the patches' projected bounds.
 */
#include "platform/sdl/ShadowPass.h"

#include <algorithm>

#include "platform/sdl/ShadowBlobs.h"

namespace ph {
namespace {

const char* kComposite = R"(
uniform sampler2D uMask;
layout(location = 0) out vec4 fragColor;
void main() {
    float m = texelFetch(uMask, ivec2(gl_FragCoord.xy), 0).r;
    if (m <= 0.003) discard;
    fragColor = vec4(0.0, 0.0, 0.0, m);
}
)";

constexpr float kLift = 0.004f;  // above the receiving face, against depth fighting

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool ShadowPass::Init(std::string& error) {
    if (!composite_.Build("shadow composite", ScreenQuad::VertexSource(), kComposite, error))
        return false;
    maskTexture_ = composite_.Uniform("uMask");
    return true;
}

void ShadowPass::Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
                      LayerMask layers, RenderTarget& target) {
    std::vector<ShadowBlob> blobs = FindShadowBlobs(scene.bodies, layers);
    if (blobs.empty() || !scene.lighting.hasKeyLight) return;
    PixelRect area;
    for (const ShadowBlob& b : blobs) {
        Vector3 lo(std::max(b.center.x - b.radii.x, b.clipMin.x), b.center.y,
                   std::max(b.center.z - b.radii.y, b.clipMin.y));
        Vector3 hi(std::min(b.center.x + b.radii.x, b.clipMax.x), b.center.y + kLift,
                   std::min(b.center.z + b.radii.y, b.clipMax.y));
        area = Union(area, ProjectBounds(view, Bounds::FromMinMax(lo, hi)));
    }
    if (area.empty()) return;
    if (!mask_.EnsureSharingDepth(target)) return;

    glEnable(GL_SCISSOR_TEST);
    // Clear, quads and composite all stay inside this rectangle, so old mask contents outside it
    // are never read.
    glScissor(area.x, area.y, area.width, area.height);
    mask_.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    bool depth = target.depthTexture() != 0;
    if (depth) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The larger value wins: 0.5 over 0.3 stays 0.5 instead of adding up. GL_MAX ignores the blend
    // factors.
    glBlendEquation(GL_MAX);
    ctx.batch.Begin(view.viewProjection);
    ctx.batch.Use(BatchMode::Blob);
    for (const ShadowBlob& b : blobs) {
        float x0 = b.center.x - b.radii.x, z0 = b.center.z - b.radii.y;
        float cx0 = std::max(x0, b.clipMin.x), cx1 = std::min(b.center.x + b.radii.x, b.clipMax.x);
        float cz0 = std::max(z0, b.clipMin.y), cz1 = std::min(b.center.z + b.radii.y, b.clipMax.y);
        // Nothing of the patch lies on its ground.
        if (cx1 <= cx0 || cz1 <= cz0) continue;
        // Coordinates are measured over the unclipped patch, so clipping cuts it instead of
        // squeezing it. With centre 0, radius 1 and ground ending at 0.5, the right edge gets u =
        // 0.75.
        auto uv = [&](float x, float z) {
            return Vector2((x - x0) / (2 * b.radii.x), (z - z0) / (2 * b.radii.y));
        };
        float y = b.center.y + kLift;
        Color c{1, 1, 1, b.strength};
        ctx.batch.Quad(Batcher::Vertex({cx0, y, cz0}, uv(cx0, cz0), c),
                       Batcher::Vertex({cx1, y, cz0}, uv(cx1, cz0), c),
                       Batcher::Vertex({cx1, y, cz1}, uv(cx1, cz1), c),
                       Batcher::Vertex({cx0, y, cz1}, uv(cx0, cz1), c));
    }
    // The quads must be drawn before the blend equation and the bound target change.
    ctx.batch.Flush();
    glBlendEquation(GL_FUNC_ADD);

    target.Bind();
    glDisable(GL_DEPTH_TEST);
    // A mask value of 0.25 keeps 75% of the picture's colour; its alpha is untouched.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    composite_.Use();
    ShaderProgram::Set(maskTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mask_.color().id());
    ctx.screen.Draw();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace ph
