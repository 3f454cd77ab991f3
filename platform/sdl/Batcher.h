#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/VertexFormats.h"

namespace ph {

// How a batch colours its triangles beside the vertex colour.
enum class BatchMode {
    Flat,      // the vertex colour alone
    Picture,   // times an RGBA texture
    Coverage,  // alpha times a one-channel texture (glyphs)
    Disc,      // a soft round dot over the texture coordinates (default particles)
    Blob,      // a soft shadow falloff written to every channel (the shadow mask)
};

// Geometry built on the CPU each frame (UI, text, ribbons, particles, shadow blobs), gathered into
// one streaming vertex buffer and drawn with one small program. Triangles that share a texture and
// mode go out in one draw; a change of either, or Flush, sends what was gathered.
class Batcher {
  public:
    Batcher() = default;
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    bool Init(std::string& error);

    // Starts drawing with this camera (world or UI pixels to clip space).
    void Begin(const Matrix4& viewProjection);
    // Picks the texture and mode for the triangles that follow (flushing on a change).
    void Use(BatchMode mode, GLuint texture = 0);
    void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    // Two triangles a-b-c and a-c-d.
    void Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
              const BatchVertex& d);
    // Draws what was gathered. Callers flush before they change blending or depth state.
    void Flush();

    // Draws sent since the last ResetStats (the benchmark's count).
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

    // A vertex with its colour turned into bytes.
    static BatchVertex Vertex(const Vector3& p, const Vector2& uv, const Color& c);

  private:
    static constexpr int kModes = 5;  // one program per BatchMode
    // One mode's program and where its uniforms are.
    struct Program {
        ShaderProgram program;
        GLint viewProjection = -1, texture = -1;
    };
    Program programs_[kModes];
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<BatchVertex> vertices_;
    BatchMode currentMode_ = BatchMode::Flat;
    GLuint currentTexture_ = 0;
    Matrix4 viewProjectionValue_{1};
    int drawCalls_ = 0;
};

}  // namespace ph
