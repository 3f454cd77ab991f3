#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/gl/RenderContext.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/SceneSnapshot.h"

namespace ph {

class Outline;

// Outline layers: every object on one layer is outlined together, as one shape, so figures side by
// side share a rim round their group instead of each being boxed in. While the opaque meshes draw,
// each outlined surface writes its outline's colour, layer and width into the target's rim buffer,
// so only what is seen counts. Then, per layer from the lowest, one pass over the pixels around
// the layer's objects paints a pixel in the front colour when a pixel of that layer lies within
// the rim width (probed on rings round it) and the pixel itself is not on that layer or a higher
// one: rims lie over what is around the shape, never over a higher layer's objects. Only the
// pixels round each outlined object are looked at, so the pass costs what the figures cover.
//
// Widths are in window points. Layer 0 is the resting rim, drawn at `frontWidth`; higher layers are
// highlights (the selected figures) and are drawn at twice that, at least 5 points, so they read
// clearly at a glance.
class OutlinePass {
  public:
    OutlinePass() = default;
    OutlinePass(const OutlinePass&) = delete;
    OutlinePass& operator=(const OutlinePass&) = delete;
    ~OutlinePass();

    // The pass's vertex buffer; its programs are made per rim radius when first drawn, so
    // nothing here fails today.
    bool Init(std::string& error);
    void Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene, LayerMask mask,
              RenderTarget& target);

    // The rim width in pixels of an outline on `layer` with `frontWidth` at a pixel density.
    static float RimPixels(int layer, float frontWidth, float density);
    // An outline as the rim buffer holds it: colour, and layer and width packed into alpha.
    static Vector4 RimCode(const Outline& outline, float density);
    // The probes for rims up to `radius` pixels, rings from the inside out: whole-pixel offsets
    // and their distance.
    static std::vector<Vector3> Probes(float radius);

  private:
    // The program that draws rims of one radius, with its probes written out.
    struct RimProgram {
        ShaderProgram program;
        GLint viewport = -1, rims = -1, base = -1;
    };
    // Made the first time a rim of that radius is drawn; null when the driver refused it.
    const RimProgram* ProgramFor(float radius);

    std::map<int, std::unique_ptr<RimProgram>> programs_;  // by rim radius in pixels
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace ph
