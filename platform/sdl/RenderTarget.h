#pragma once
#include <vector>

#include "platform/sdl/GlTexture.h"

namespace ph {

// An offscreen picture: a colour texture and, when asked for, a depth texture, bound together as a
// framebuffer. The game's frame and every camera's render texture are one of these.
class RenderTarget {
  public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    // Makes (or remakes, when the size changed) the target; false when the driver refuses it.
    bool Ensure(int width, int height, bool withDepth);
    // A colour-only target drawing over `depthOf`'s depth, so masks can be depth-tested against
    // what the scene drew.
    bool EnsureSharingDepth(const RenderTarget& depthOf);
    void Release();

    void Bind() const;
    GLuint framebuffer() const { return fbo_; }
    const GlTexture& color() const { return color_; }
    GLuint depthTexture() const { return depth_; }
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }

    // The colour pixels as RGBA rows, top row first (for PNG files and pixel checks).
    std::vector<unsigned char> ReadPixels() const;

  private:
    bool Complete() const;

    GLuint fbo_ = 0;
    GlTexture color_;
    GLuint depth_ = 0;  // owned only when sharedDepth_ is false
    bool sharedDepth_ = false;
};

}  // namespace ph
