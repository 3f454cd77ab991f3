#include "platform/gl/RenderTarget.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

namespace ph {

namespace {

// Making a target happens in the middle of drawing (a material names a render texture no camera
// drew yet), so the framebuffer and viewport in use are put back afterwards.
struct KeepBinding {
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    GLboolean depthMask = GL_TRUE;
    GLboolean scissor = GL_FALSE;
    KeepBinding() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    ~KeepBinding() {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glDepthMask(depthMask);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
};

}  // namespace

GLuint CreateDepthTexture(int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

Matrix4 UpsideDown() {
    return glm::scale(Matrix4(1), Vector3(1, -1, 1));
}

bool RenderTarget::Ensure(int width, int height, bool withDepth, bool forWindow) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (fbo_ && width == this->width() && height == this->height() && withDepth == (depth_ != 0) &&
        forWindow == flipped_)
        return true;
    KeepBinding keep;
    Release();
    flipped_ = forWindow;
    color_.Create(width, height, forWindow ? TextureFormat::WindowRgba8 : TextureFormat::Rgba8,
                  nullptr);
    if (withDepth) {
        depth_ = CreateDepthTexture(width, height);
        rims_.Create(width, height, TextureFormat::Rgba8, nullptr, false);
    }
    // Two framebuffers share the picture and its depth; only the second has the rim buffer as
    // well. The outline pass reads the rim buffer while it draws the picture, and a texture
    // attached to the framebuffer being drawn must not be read (WebGL refuses the draw as a
    // feedback loop, other drivers leave it undefined), so every pass but the opaque one draws
    // through the first.
    auto attach = [&](GLuint& fbo, bool rims) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
        if (depth_)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        if (rims) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, rims_.id(),
                                   0);
            const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
            glDrawBuffers(2, both);  // kept by the framebuffer
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    if (rims_.id() && !attach(rimFbo_, true)) return false;
    if (!attach(fbo_, false)) return false;
    return Complete();
}

bool RenderTarget::Complete() const {
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A new picture starts clear, so one no camera has drawn yet shows nothing.
    if (ok) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width(), height());
        glClearColor(0, 0, 0, 0);
        GlClearDepth(1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | (depth_ ? GL_DEPTH_BUFFER_BIT : 0));
    }
    return ok;
}

void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    fbo_ = 0;
    if (rimFbo_) glDeleteFramebuffers(1, &rimFbo_);
    rimFbo_ = 0;
    if (depth_) glDeleteTextures(1, &depth_);
    depth_ = 0;
    rims_.Release();
    color_.Release();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width(), height());
}

void RenderTarget::DrawToRims(bool rims) const {
    glBindFramebuffer(GL_FRAMEBUFFER, rims && rimFbo_ ? rimFbo_ : fbo_);
}

std::vector<unsigned char> RenderTarget::ReadPixels() const {
    int w = width(), h = height();
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    if (!fbo_) return pixels;
    // Some drivers (llvmpipe among them) can hand back a picture their threads are still
    // drawing; reading is rare enough to wait for everything first.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (flipped_) return pixels;  // already top row first
    // GL hands the bottom row first; pictures are stored top row first.
    size_t row = size_t(w) * 4;
    std::vector<unsigned char> tmp(row);
    for (int y = 0; y < h / 2; ++y) {
        unsigned char* a = pixels.data() + size_t(y) * row;
        unsigned char* b = pixels.data() + size_t(h - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return pixels;
}

}  // namespace ph
