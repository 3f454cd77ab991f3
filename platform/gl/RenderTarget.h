#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/gl/GlTexture.h"

namespace ph {

// What turns a projection's picture upside down, for a target stored top row first
// (RenderTarget::flipped). Edges lying exactly on pixel centres then fill the pixel on their other
// side: such an edge may sit one pixel off where it sits in an upright picture.
Matrix4 UpsideDown();

// A new 24-bit depth texture of that size, read back as it is (nearest, clamped); every depth
// buffer of the renderer is one, so depths copy between them as plain memory.
GLuint CreateDepthTexture(int width, int height);

// An offscreen picture: a colour texture and, when asked for, a depth texture and a rim buffer
// (which outline, if any, each pixel's surface wears; see OutlinePass), bound together as a
// framebuffer. The game's frame and every camera's render texture are one of these.
class RenderTarget {
  public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    // Makes (or remakes, when the size changed) the target; false when the driver refuses it.
    // A target `forWindow` is the picture that is copied into the window: it keeps the window's
    // byte order and its rows top first, as the window does, so the copy moves memory and
    // converts nothing. Whatever draws into it turns its picture upside down (flipped()).
    bool Ensure(int width, int height, bool withDepth, bool forWindow = false);
    // Gives every GL object back.
    void Release();

    // Draws into the picture (and its depth) from now on, over the whole target.
    void Bind() const;
    // Draws into the picture and the rim buffer (the opaque pass), or into the picture only;
    // keeps the viewport. Only the latter may read the rim buffer.
    void DrawToRims(bool rims) const;
    // The picture's framebuffer (no rim buffer attached).
    GLuint framebuffer() const { return fbo_; }
    const GlTexture& color() const { return color_; }
    GLuint depthTexture() const { return depth_; }
    const GlTexture& rims() const { return rims_; }
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }
    // The rows are stored top first: drawing turns y over (see Ensure).
    bool flipped() const { return flipped_; }

    // The colour pixels as RGBA rows, top row first (for PNG files and pixel checks).
    std::vector<unsigned char> ReadPixels() const;

  private:
    bool Complete() const;

    GLuint fbo_ = 0;     // picture and depth
    GLuint rimFbo_ = 0;  // picture, rim buffer and depth (0 without depth)
    GlTexture color_;
    GlTexture rims_;
    GLuint depth_ = 0;
    bool flipped_ = false;
};

}  // namespace ph
