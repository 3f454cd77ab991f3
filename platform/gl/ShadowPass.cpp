/*
 * Multiplies the colour already in the target by horizontal quads, one for each blob that
 * FindShadowBlobs returns for the scene's bodies. Depth is tested but not written, so blobs can
 * overlap and darken in turn. The GL state set up first has to hold until Flush; blending and
 * depth writes are then put back.
 */
#include "platform/gl/ShadowPass.h"

#include <algorithm>

#include "platform/gl/ShadowBlobs.h"

namespace ph {
namespace {

constexpr float kLift = 0.004f;  // above the receiving face, against depth fighting

}  // namespace

void ShadowPass::Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
                      LayerMask layers) {
    if (!scene.lighting.hasKeyLight) return;
    std::vector<ShadowBlob> blobs = FindShadowBlobs(scene.bodies, layers);
    if (blobs.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The picture times (1 - darkness); its alpha stays.
    glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    ctx.batch.Begin(view.viewProjection);
    ctx.batch.Use(BatchMode::Blob);
    for (const ShadowBlob& b : blobs) {
        float x0 = b.center.x - b.radii.x, z0 = b.center.z - b.radii.y;
        float cx0 = std::max(x0, b.clipMin.x), cx1 = std::min(b.center.x + b.radii.x, b.clipMax.x);
        float cz0 = std::max(z0, b.clipMin.y), cz1 = std::min(b.center.z + b.radii.y, b.clipMax.y);
        if (cx1 <= cx0 || cz1 <= cz0) continue;
        // Texture coordinates span the whole blob, not the clipped quad, so clipping cuts the soft
        // spot instead of squeezing it. With centre 2, radius 1 and a clip edge at 1.5, x0 is 1
        // and u starts at 0.25.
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
    ctx.batch.Flush();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace ph
