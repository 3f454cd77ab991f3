#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/VertexFormats.h"

namespace ph {

// How a batch colours its triangles beside the vertex colour.
enum class BatchMode {
    Flat,      // the vertex colour alone
    Picture,   // times an RGBA texture
    Coverage,  // alpha times a one-channel texture (glyphs)
    Disc,      // a soft round dot over the texture coordinates (default particles)
    Blob,      // a soft shadow falloff written to every channel (the shadow mask)
};

// One draw's worth of gathered triangles, as a recording keeps it.
struct BatchRun {
    BatchMode mode;
    GLuint texture;
    Matrix4 viewProjection;
    size_t first, count;  // its vertices in the recording
};

// Draws gathered while recording, to be drawn later (or left out when their pixels are known).
struct BatchRecording {
    std::vector<BatchRun> runs;
    std::vector<BatchVertex> vertices;
    // A barrier drew what was recorded before it, and the rest went out as it came: there is
    // nothing left to draw, and the frame's draws are not all here.
    bool drawn = false;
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
    // The textures of what was gathered are about to change (a glyph atlas grew and moved its
    // glyphs): draws it now. While recording, what was recorded goes out first and the rest of
    // the recording is drawn as it comes.
    void Barrier();

    // From here to StopRecording, Flush keeps its draws in `into` (emptied first) instead of
    // sending them; the GL state they need is the caller's to keep until they are drawn.
    void StartRecording(BatchRecording& into);
    void StopRecording();
    // Draws a recording's runs in order.
    void Replay(const BatchRecording& recording);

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
    // Draws `count` vertices from `first` of the vertex buffer as one run.
    void Send(BatchMode mode, GLuint texture, const Matrix4& viewProjection, size_t first,
              size_t count);
    // Puts vertices into the streaming vertex buffer.
    void Upload(const std::vector<BatchVertex>& vertices);

    Program programs_[kModes];
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<BatchVertex> vertices_;
    BatchMode currentMode_ = BatchMode::Flat;
    GLuint currentTexture_ = 0;
    Matrix4 viewProjectionValue_{1};
    int drawCalls_ = 0;
    BatchRecording* recording_ = nullptr;
};

}  // namespace ph
