#pragma once
#include <string>

#include "platform/core/Layers.h"
#include "platform/sdl/RenderContext.h"
#include "platform/sdl/RenderTarget.h"
#include "platform/sdl/SceneSnapshot.h"

namespace ph {

// Soft blob shadows: the blobs are gathered into a mask that is depth-tested against the scene
// (so a figure hides the part of its own blob behind it) and blended with the strongest blob per
// pixel, so overlapping blobs never stack darker; the mask then darkens the picture.
class ShadowPass {
  public:
    bool Init(std::string& error);
    void Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene, LayerMask mask,
              RenderTarget& target);

  private:
    RenderTarget mask_;
    ShaderProgram composite_;
    GLint maskTexture_ = -1;
};

}  // namespace ph
