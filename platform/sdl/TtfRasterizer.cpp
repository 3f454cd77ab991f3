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

    bool Measure(int codepoint, GlyphMetrics& out) const override {
        GlyphMetrics m;
        if (TTF_GlyphMetrics32(face_, Uint32(codepoint), &m.minX, &m.maxX, &m.minY, &m.maxY,
                               &m.advance) != 0)
            return false;
        out = m;
        return true;
    }

    bool Draw(int codepoint, GlyphCoverage& out) const override {
        SDL_Surface* drawn =
            TTF_RenderGlyph32_Blended(face_, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
        if (!drawn) return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        if (!argb) return false;
        out.width = argb->w;
        out.height = argb->h;
        out.alpha.resize(size_t(out.width) * size_t(out.height));
        for (int y = 0; y < argb->h; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = uint8_t(row[x] >> 24);
        }
        SDL_FreeSurface(argb);
        return true;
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
    if (started_) return true;
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return false;
    }
    started_ = true;
    return true;
}

std::unique_ptr<GlyphFace> TtfRasterizer::Open(const std::string& path, int pixelSize) {
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        Log::Warning("Font file '" + path + "' did not open: " + TTF_GetError());
        return nullptr;
    }
    return std::make_unique<TtfFace>(face);
}

}  // namespace ph
