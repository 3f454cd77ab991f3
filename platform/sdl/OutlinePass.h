#pragma once
#include <string>

#include "platform/core/Layers.h"
#include "platform/sdl/RenderContext.h"
#include "platform/sdl/RenderTarget.h"
#include "platform/sdl/SceneSnapshot.h"

namespace ph {

// Outline layers: every object on one layer is outlined together, as one shape, so figures side by
// side share a rim round their group instead of each being boxed in. Per layer, lowest first, the
// visible parts of its objects are drawn into a mask (depth-tested against the scene, carrying each
// outline's colour and width), a two-step distance search finds the pixels within the width of the
// shape, and those are painted in the front colour with a soft outer edge.
//
// Widths are in window points. Layer 0 is the resting rim, drawn at `frontWidth`; higher layers are
// highlights (the selected figures) and are drawn at twice that, at least 4 points, so they read
// clearly at a glance.
class OutlinePass {
  public:
    bool Init(std::string& error);
    void Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene, LayerMask mask,
              RenderTarget& target);

    // The rim width in pixels of an outline on `layer` with `frontWidth` at a pixel density.
    static float RimPixels(int layer, float frontWidth, float density);

  private:
    RenderTarget mask_;
    GLuint searchFbo_ = 0;
    GlTexture searchColor_, searchDistance_;
    ShaderProgram silhouette_, horizontal_, vertical_;
    GLint silModel_ = -1, silViewProjection_ = -1, silColor_ = -1;
    GLint hMask_ = -1, hRadius_ = -1;
    GLint vColor_ = -1, vDistance_ = -1, vMask_ = -1, vRadius_ = -1;

    bool EnsureSearch(int width, int height);
};

}  // namespace ph
