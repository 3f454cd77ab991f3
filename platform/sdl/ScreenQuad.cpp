#include "platform/sdl/ScreenQuad.h"

namespace ph {

ScreenQuad::~ScreenQuad() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

const char* ScreenQuad::VertexSource() {
    return R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

void ScreenQuad::Draw() {
    // Core profiles draw only with a vertex array bound, even an empty one.
    if (!vao_) glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace ph
