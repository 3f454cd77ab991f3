/*
 * Gathers triangles in memory under a current mode, texture and matrix, and turns each unbroken
 * stretch into one draw. Flush is the one way out of vertices_: it uploads and draws at once or,
 * while a recording is open, appends the stretch to it for Replay to draw later. A change of mode,
 * texture, matrix or recording flushes first, because Flush reads those values when it runs, not
 * when a triangle is added. Init has to succeed, with a GL context current, before anything is
 * drawn.
 */
#include "platform/gl/Batcher.h"

#include <string>

namespace ph {
namespace {

// The locations must agree with the kSlot constants that Init gives to glVertexAttribPointer.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Each mode has a program of its own (MODE is defined in front of the source), so a pixel runs
// only its own mode's work rather than a choice made per draw.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor;
#if MODE == 1
    c *= texture(uTexture, vUv);
#elif MODE == 2
    c.a *= texture(uTexture, vUv).r;
#elif MODE == 3
    float d = length(vUv * 2.0 - 1.0);
    c.a *= 1.0 - smoothstep(0.55, 1.0, d);
#elif MODE == 4
    float d = length(vUv * 2.0 - 1.0);
    float a = c.a * exp(-2.5 * d * d) * (1.0 - smoothstep(0.75, 1.0, d));
    c = vec4(a);
#endif
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace

Batcher::~Batcher() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool Batcher::Init(std::string& error) {
    const char* names[kModes] = {"batch flat", "batch picture", "batch coverage", "batch disc",
                                 "batch blob"};
    // The index is also the BatchMode value, since Send picks from programs_ by it: Coverage is 2,
    // so its program is built with MODE 2, the branch that scales alpha by the red channel. The
    // enum, the names and the shader's branches have to keep one order.
    for (int i = 0; i < kModes; ++i) {
        Program& p = programs_[i];
        const std::string define = "#define MODE " + std::to_string(i) + "\n";
        if (!p.program.Build(names[i], kVertex, define + kFragment, error)) return false;
        p.viewProjection = p.program.Uniform("uViewProjection");
        p.texture = p.program.Uniform("uTexture");
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(kSlotUv);
    glVertexAttribPointer(kSlotUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(kSlotColor);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kSlotColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    return true;
}

BatchVertex Batcher::Vertex(const Vector3& p, const Vector2& uv, const Color& c) {
    return {{p.x, p.y, p.z},
            {uv.x, uv.y},
            {math::ChannelByte(c.r), math::ChannelByte(c.g), math::ChannelByte(c.b),
             math::ChannelByte(c.a)}};
}

void Batcher::Begin(const Matrix4& viewProjection) {
    Flush();
    viewProjectionValue_ = viewProjection;
}

void Batcher::Use(BatchMode mode, GLuint texture) {
    if (mode == currentMode_ && texture == currentTexture_) return;
    Flush();
    currentMode_ = mode;
    currentTexture_ = texture;
}

void Batcher::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void Batcher::Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                   const BatchVertex& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Batcher::Flush() {
    if (vertices_.empty()) return;
    if (recording_) {
        // The run is noted before its vertices are appended, so the size read here is where they
        // will start: with 12 recorded and 6 gathered, first is 12 and count is 6.
        recording_->runs.push_back({currentMode_, currentTexture_, viewProjectionValue_,
                                    recording_->vertices.size(), vertices_.size()});
        recording_->vertices.insert(recording_->vertices.end(), vertices_.begin(), vertices_.end());
    } else {
        Upload(vertices_);
        Send(currentMode_, currentTexture_, viewProjectionValue_, 0, vertices_.size());
    }
    vertices_.clear();
}

void Batcher::Barrier() {
    // Recording is still on here, so the gathered triangles join the end of the recording and keep
    // their place in the drawing order.
    Flush();
    if (!recording_) return;
    BatchRecording* recording = recording_;
    recording_ = nullptr;  // the rest goes out as it comes
    Replay(*recording);
    recording->runs.clear();
    recording->vertices.clear();
    recording->drawn = true;
}

void Batcher::StartRecording(BatchRecording& into) {
    // Triangles gathered earlier go out before the switch, so they do not end up in `into`.
    Flush();
    into.runs.clear();
    into.vertices.clear();
    into.drawn = false;
    recording_ = &into;
}

void Batcher::StopRecording() {
    Flush();
    recording_ = nullptr;
}

void Batcher::Replay(const BatchRecording& recording) {
    if (recording.runs.empty()) return;
    Upload(recording.vertices);
    for (const BatchRun& run : recording.runs)
        Send(run.mode, run.texture, run.viewProjection, run.first, run.count);
}

void Batcher::Upload(const std::vector<BatchVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // capacity_ grows and never shrinks: a first upload of 1000 bytes makes a store of 2000, and a
    // later one of 1500 still allocates 2000.
    size_t bytes = vertices.size() * sizeof(BatchVertex);
    // Orphaning the store each draw lets the driver keep the previous one in flight.
    if (bytes > capacity_) capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
}

void Batcher::Send(BatchMode mode, GLuint texture, const Matrix4& viewProjection, size_t first,
                   size_t count) {
    Program& p = programs_[static_cast<int>(mode)];
    // Uniforms are set on the program in use, so this comes before the Set calls.
    p.program.Use();
    ShaderProgram::Set(p.viewProjection, viewProjection);
    ShaderProgram::Set(p.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
    glBindVertexArray(0);
    // Recorded runs are counted when they are replayed, not when they are gathered.
    ++drawCalls_;
}

}  // namespace ph
