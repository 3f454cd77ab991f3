/*
 * Supplies glyph sizes, coverage and kerning through SDL2_ttf. TtfRasterizer starts and stops the
 * library and opens font files; each TtfFace it hands out owns one open font and answers queries
 * about it. Start must succeed before Open, and faces must be destroyed before the rasteriser,
 * because closing a font needs the library running.
 */
#include "platform/sdl/TtfRasterizer.h"

#include <SDL_ttf.h>

#include "platform/core/Log.h"

namespace ph {
namespace {

// One face opened through SDL2_ttf; it closes the face when it goes.
class TtfFace : public GlyphFace {
  public:
    explicit TtfFace(TTF_Font* face) : face_(face) {}
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;
    ~TtfFace() override { TTF_CloseFont(face_); }

    int ascent() const override { return TTF_FontAscent(face_); }
    int descent() const override { return TTF_FontDescent(face_); }
    int lineSkip() const override { return TTF_FontLineSkip(face_); }

    // `out` is written only on success, so a failed lookup leaves the caller's values alone.
    bool Measure(int codepoint, GlyphMetrics& out) const override {
        GlyphMetrics m;
        if (TTF_GlyphMetrics32(face_, Uint32(codepoint), &m.minX, &m.maxX, &m.minY, &m.maxY,
                               &m.advance) != 0)
            return false;
        out = m;
        return true;
    }

    bool Draw(int codepoint, GlyphCoverage& out) const override {
        // The colour is never read back; full alpha matters, as it leaves the coverage unscaled.
        SDL_Surface* drawn =
            TTF_RenderGlyph32_Blended(face_, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
        if (!drawn) return false;
        // A blended glyph comes as 32-bit pixels with alpha; its coverage is read straight from
        // the alpha bits, without a conversion (which would bring a whole blitter along).
        const SDL_PixelFormat* format = drawn->format;
        const bool readable = format->BytesPerPixel == 4 && format->Amask != 0;
        if (readable) {
            out.width = drawn->w;
            out.height = drawn->h;
            out.alpha.resize(size_t(out.width) * size_t(out.height));
            for (int y = 0; y < drawn->h; ++y) {
                // The pitch counts bytes and may include padding, so the row is found on a byte
                // pointer before the cast. The output rows are packed without padding.
                const Uint32* row = reinterpret_cast<const Uint32*>(
                    static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch);
                for (int x = 0; x < drawn->w; ++x)
                    out.alpha[size_t(y) * size_t(out.width) + size_t(x)] =
                        uint8_t(((row[x] & format->Amask) >> format->Ashift) << format->Aloss);
            }
        }
        // Reached for unreadable formats too, so the surface is freed either way.
        SDL_FreeSurface(drawn);
        return readable;
    }

    int Kerning(int previous, int next) const override {
        return TTF_GetFontKerningSizeGlyphs32(face_, Uint32(previous), Uint32(next));
    }

  private:
    TTF_Font* face_;
};

}  // namespace

TtfRasterizer::~TtfRasterizer() {
    if (started_) TTF_Quit();
}

bool TtfRasterizer::Start(std::string& error) {
    // SDL2_ttf counts its starts, and the destructor stops it once, so a repeated call must not
    // start it again.
    if (started_) return true;
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return false;
    }
    started_ = true;
    return true;
}

// A font that does not open is logged and returned as null, which the caller has to check.
std::unique_ptr<GlyphFace> TtfRasterizer::Open(const std::string& path, int pixelSize) {
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        Log::Warning("Font file '" + path + "' did not open: " + TTF_GetError());
        return nullptr;
    }
    return std::make_unique<TtfFace>(face);
}

}  // namespace ph
