#pragma once
#include "platform/sdl/Gl.h"

namespace ph {

// A triangle over the whole viewport for full-picture passes (shadow and outline compositing).
// The vertex shader makes its corners from gl_VertexID, so it needs no vertex data.
class ScreenQuad {
  public:
    ScreenQuad() = default;
    ScreenQuad(const ScreenQuad&) = delete;
    ScreenQuad& operator=(const ScreenQuad&) = delete;
    ~ScreenQuad();

    // The vertex shader every full-picture program uses.
    static const char* VertexSource();

    void Draw();

  private:
    GLuint vao_ = 0;
};

// A pixel rectangle (x, y from the bottom-left, width, height) for scissoring passes.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace ph
