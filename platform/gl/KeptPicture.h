#pragma once
#include "platform/gl/GlTexture.h"
#include "platform/gl/PixelRect.h"
#include "platform/gl/RenderTarget.h"

namespace ph {

// A copy of a target's picture, and of its depth when asked for, in the target's own size and
// formats, so that each copy either way is a plain memory copy for a software rasteriser. The
// still layer and the world layer keep theirs in one.
class KeptPicture {
  public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture() { Release(); }

    // Makes (or remakes, for another size or format) the copy for the target; false, with a
    // warning that names `what` keeps it, when the driver refuses it.
    bool Ensure(const RenderTarget& target, bool withDepth, const char* what);
    // Copies a box of the target's picture (and depth, when kept) into the copy.
    void From(const RenderTarget& target, const PixelRect& box);
    // Copies a box of the copy into the target's picture (and depth, when kept).
    void Into(const RenderTarget& target, const PixelRect& box) const;
    // Gives every GL object back.
    void Release();
    // Whether the copy is made.
    bool made() const { return fbo_ != 0; }

  private:
    GlTexture color_;
    GLuint depth_ = 0, fbo_ = 0;
};

}  // namespace ph
