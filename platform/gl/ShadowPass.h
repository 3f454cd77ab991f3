#pragma once
#include "platform/core/Layers.h"
#include "platform/gl/RenderContext.h"
#include "platform/gl/SceneSnapshot.h"

namespace ph {

// Soft blob shadows, laid straight into the picture after the opaque meshes: each blob darkens
// what it covers (depth-tested, so a figure hides the part of its own blob behind it).
class ShadowPass {
  public:
    void Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
              LayerMask mask);
};

}  // namespace ph
