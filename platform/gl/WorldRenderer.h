#pragma once
#include <string>

#include "platform/gl/OutlinePass.h"
#include "platform/gl/RenderContext.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/SceneSnapshot.h"
#include "platform/gl/ShadowPass.h"
#include "platform/gl/StillLayer.h"
#include "platform/gl/WorldLayer.h"

namespace ph {

class Camera;

// Draws what one camera sees into a target: it clears as the camera says, draws opaque meshes,
// lays the blob shadows, paints the outline layers, then the see-through things (transparent
// meshes, lines, particles, 3D texts) from the farthest to the nearest.
class WorldRenderer {
  public:
    bool Init(std::string& error);
    // `still`, for a camera that clears the target: the still layer that target keeps (null:
    // every opaque mesh is drawn). `world`, for the only camera of the target: its world layer
    // (null: the frame is drawn whole).
    void Draw(RenderContext& ctx, const Camera& camera, const SceneSnapshot& scene,
              RenderTarget& target, StillLayer* still = nullptr, WorldLayer* world = nullptr);

    // The camera's matrices and placement for a picture of the target's size (`flipped`: for a
    // target stored top row first).
    static ViewState ViewOf(const Camera& camera, int width, int height, bool flipped = false);

  private:
    // The camera's passes into the target (with an `area`, only there: the scissor stays on).
    void DrawPasses(RenderContext& ctx, const Camera& camera, const ViewState& view,
                    const SceneSnapshot& scene, RenderTarget& target, StillLayer* still,
                    const PixelRect* area);

    ShadowPass shadows_;
    OutlinePass outlines_;
};

}  // namespace ph
