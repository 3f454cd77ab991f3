#pragma once
#include <cstdint>

#include "platform/gl/Gl.h"

namespace ph {

// Pixel layouts the renderer uploads: colour pictures, and one-channel coverage (glyphs, masks).
// WindowRgba8 is a colour picture drawn into and never uploaded, stored in the byte order of
// the window's own pixels where the driver allows it, so copying it into the window can be a
// plain memory copy.
enum class TextureFormat { Rgba8, R8, WindowRgba8 };

// A 2D texture owned by the renderer; moving it hands over the GL name.
class GlTexture {
  public:
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GlTexture(GlTexture&& other) noexcept { *this = static_cast<GlTexture&&>(other); }
    GlTexture& operator=(GlTexture&& other) noexcept;
    ~GlTexture() { Release(); }

    // (Re)creates the texture at this size; `pixels` may be null (contents undefined), rows
    // bottom-up as GL reads them. `smooth` picks linear over nearest filtering.
    void Create(int width, int height, TextureFormat format, const void* pixels,
                bool smooth = true);
    // Writes a rectangle of pixels (same format as the texture).
    void Update(int x, int y, int width, int height, const void* pixels);
    // Gives the GL name back; the texture is empty afterwards.
    void Release();
    // Pictures handed over so far by Create (with pixels) and Update, in every texture: while it
    // stays the same, no uploaded picture changed.
    static uint64_t uploads() { return uploads_; }

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

  private:
    static inline uint64_t uploads_ = 0;
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
};

}  // namespace ph
