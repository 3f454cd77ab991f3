#pragma once
#include <string>

#include "platform/render/Material.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/SceneLighting.h"
#include "platform/sdl/ShaderProgram.h"

namespace ph {

// The camera values every mesh of one view is drawn with.
struct ViewState {
    Matrix4 view{1};
    Matrix4 projection{1};
    Matrix4 viewProjection{1};
    Vector3 eye{0, 0, 0};      // camera position, world space
    Vector3 forward{0, 0, 1};  // camera look direction, world space
    bool orthographic = false;
    int width = 1, height = 1;  // pixels of the picture
};

// Shades meshes with their material: Lit (key light, ambient, a soft highlight, point lights),
// Unlit (flat colour) or Transparent (lit, alpha-blended); material colour times vertex colour
// times texture, plus emission.
class MeshProgram {
  public:
    bool Init(std::string& error);

    // Binds the program with the camera and the lights for a run of draws.
    void Begin(const ViewState& view, const SceneLighting& lighting);
    // Draws one mesh. `texture` is 0 for none; `tint` multiplies the material colour (particles).
    void Draw(const GpuMesh& mesh, const Matrix4& model, const Material* material, GLuint texture,
              const Color& tint = {1, 1, 1, 1});

  private:
    ShaderProgram program_;
    GLint model_ = -1, normalMatrix_ = -1, viewProjection_ = -1, color_ = -1, emission_ = -1,
          lit_ = -1, textured_ = -1, texture_ = -1, lightDir_ = -1, lightColor_ = -1, ambient_ = -1,
          eye_ = -1, forward_ = -1, orthographic_ = -1, pointCount_ = -1, pointPos_ = -1,
          pointColor_ = -1, opaque_ = -1, sky_ = -1;
};

}  // namespace ph
