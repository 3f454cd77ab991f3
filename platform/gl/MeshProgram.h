#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/gl/MeshCache.h"
#include "platform/gl/SceneLighting.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/VertexFormats.h"
#include "platform/visual/Material.h"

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
    float time = 0;             // game seconds, for looks that move by themselves
    bool flipped = false;       // the projection turns y over (a target stored top row first)

    // The winding of front faces for a model (mirrored ones wind the other way, and so does
    // every face in a picture turned upside down).
    GLenum FrontFace(bool mirrored = false) const { return mirrored != flipped ? GL_CCW : GL_CW; }
};

// The three ways a mesh's pixels are coloured, each its own program: the finished colour of the
// vertices, that colour times a texture, or the rainbow's running hues.
enum class MeshLook { Plain, Textured, Rainbow };

// Shades meshes with their material: Lit (key light, ambient, a soft highlight, point lights),
// Unlit (flat colour), Transparent (lit, alpha-blended) or Rainbow (lit, hues running up and
// across the surface, worked out per pixel so they stay clean); material colour times vertex colour
// times texture, plus emission. Every copy of one mesh goes out in one instanced draw, and light is
// worked out per vertex: a software rasteriser spends its time per pixel, and the game's rounded
// primitives have the vertices to carry smooth light. A second output writes each copy's outline
// into the target's rim buffer while the opaque pass draws.
class MeshProgram {
  public:
    MeshProgram() = default;
    MeshProgram(const MeshProgram&) = delete;
    MeshProgram& operator=(const MeshProgram&) = delete;
    ~MeshProgram();

    bool Init(std::string& error);

    // Binds the program with the camera and the lights for a run of draws.
    void Begin(const ViewState& view, const SceneLighting& lighting);
    // The checksum of the camera and light values this Begin uploads to a look's program (only
    // those the program reads), so a picture kept across frames knows when they changed.
    uint64_t UniformsChecksum(MeshLook look) const;
    // Draws `count` copies of a mesh in one look. `texture` is 0 for none; `opaque` ignores alpha.
    void Draw(const GpuMesh& mesh, const MeshInstance* instances, size_t count, GLuint texture,
              bool opaque, MeshLook look = MeshLook::Textured);
    // The look a material and its texture (0: none) are drawn in; copies drawn together share it.
    static MeshLook LookOf(const Material* material, GLuint texture);

    // A copy's placement and look from its material (null: white, lit) times `tint`, and its
    // outline as OutlinePass::RimCode packs it (zero for none).
    static MeshInstance Instance(const Matrix4& model, const Material* material,
                                 const Color& tint = {1, 1, 1, 1}, const Vector4& rim = Vector4(0));
    // True when `model` mirrors the mesh, which turns its triangles' front to the back.
    static bool Mirrors(const Matrix4& model);

    // Uploads instance data and points the instance slots of the bound vertex array at it.
    static void UploadInstances(GLuint buffer, size_t& capacity, const void* data, size_t bytes);

    // Instanced draws and the triangles they sent since the last ResetStats (the benchmark's
    // counts).
    int drawCalls() const { return drawCalls_; }
    long triangles() const { return triangles_; }
    void ResetStats() { drawCalls_ = 0, triangles_ = 0; }

  private:
    static constexpr int kLooks = 3;
    struct Program {
        ShaderProgram program;
        GLint viewProjection = -1, texture = -1, lightDir = -1, lightColor = -1, ambient = -1,
              sky = -1, eye = -1, forward = -1, orthographic = -1, pointCount = -1, pointPos = -1,
              pointColor = -1, opaque = -1, time = -1;
        unsigned generation = 0;  // the Begin whose camera and lights it holds
        int opaqueSet = -1;
    };
    // Binds a look's program, with this Begin's camera and lights.
    void Use(MeshLook look);
    // Hands `put(location, value)` each camera and light value of this Begin that a look's
    // program gets: what Use uploads and UniformsChecksum sums, listed once.
    template <class Put>
    void ForEachUniform(const Program& p, Put&& put) const;

    Program programs_[kLooks];
    ViewState view_;
    SceneLighting lighting_;
    unsigned generation_ = 0;
    GLuint instances_ = 0;
    size_t capacity_ = 0;
    int drawCalls_ = 0;
    long triangles_ = 0;
};

}  // namespace ph
