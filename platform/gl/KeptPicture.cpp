/*
 * Keeps a second framebuffer that mirrors a target's colour and, on request, its depth. Ensure
 * must succeed before From and Into have any effect; without a framebuffer they do nothing. Both
 * go through one blit of the same box on either side, so nothing is scaled or moved.
 */
#include "platform/gl/KeptPicture.h"

#include <string>

#include "platform/core/Log.h"

namespace ph {
namespace {

// Copies a box from one framebuffer to another of the same size.
void Copy(GLuint from, GLuint to, const PixelRect& r, bool depth) {
    // The scissor test clips blits as well, so a box left over from drawing would cut the copy
    // short. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width,
                      r.y + r.height, GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0),
                      GL_NEAREST);
    // The draw binding stays on `to`: after From that is the copy, so a target must be bound again
    // before drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace

bool KeptPicture::Ensure(const RenderTarget& target, bool withDepth, const char* what) {
    // A change of size, format or depth makes the copy anew, and its former contents are lost.
    if (fbo_ && color_.width() == target.width() && color_.height() == target.height() &&
        color_.format() == target.color().format() && (depth_ != 0) == withDepth)
        return true;
    Release();
    GLint framebuffer = 0;
    // Making the copy binds its framebuffer, so the caller's is noted here and put back before
    // returning.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    color_.Create(target.width(), target.height(), target.color().format(), nullptr, false);
    if (withDepth) depth_ = CreateDepthTexture(target.width(), target.height());
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    if (depth_)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    if (!complete) {
        Log::Warning(std::string("The ") + what +
                     "'s picture could not be made; every frame is drawn whole");
        // Releasing the partial copy makes made() false, and the next Ensure tries again.
        Release();
    }
    return complete;
}

void KeptPicture::From(const RenderTarget& target, const PixelRect& box) {
    if (fbo_) Copy(target.framebuffer(), fbo_, box, depth_ != 0);
}

void KeptPicture::Into(const RenderTarget& target, const PixelRect& box) const {
    if (fbo_) Copy(fbo_, target.framebuffer(), box, depth_ != 0);
}

void KeptPicture::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    color_.Release();
}

}  // namespace ph
