/*
 * Holds one GL texture name and the size and format it was last created with. Create makes the
 * name on first use and keeps it when the storage is made anew, while Update writes into that
 * storage using the remembered format. Both leave the texture bound to GL_TEXTURE_2D.
 */
#include "platform/gl/GlTexture.h"

namespace ph {
namespace {

// Create and Update both ask here, so the layout of an update matches that of the storage. With
// PH_GLES, WindowRgba8 falls through to plain RGBA.
void Layout(TextureFormat f, GLint& internal, GLenum& format) {
    internal = f == TextureFormat::R8 ? GL_R8 : GL_RGBA8;
    format = f == TextureFormat::R8 ? GL_RED : GL_RGBA;
#ifndef PH_GLES
    // An unsized format lets the driver keep the pixels as they are handed over: blue first,
    // as the window's are.
    if (f == TextureFormat::WindowRgba8) {
        internal = GL_RGBA;
        format = GL_BGRA;
    }
#endif
}

}  // namespace

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = other.id_;
        width_ = other.width_;
        height_ = other.height_;
        format_ = other.format_;
        // The emptied source must forget the name, or its destructor would delete the texture now
        // owned here.
        other.id_ = 0;
    }
    return *this;
}

void GlTexture::Create(int width, int height, TextureFormat format, const void* pixels,
                       bool smooth) {
    if (!id_) glGenTextures(1, &id_);
    if (pixels) ++uploads_;
    width_ = width;
    height_ = height;
    format_ = format;
    GLint internal;
    GLenum layout;
    Layout(format, internal, layout);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are packed without padding. Under GL's default alignment of 4, a one-channel row 5
    // pixels wide would be read as 8 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Update(int x, int y, int width, int height, const void* pixels) {
    if (!id_) return;
    ++uploads_;
    GLint internal;
    GLenum layout;
    Layout(format_, internal, layout);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::Release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
    width_ = height_ = 0;
}

}  // namespace ph
