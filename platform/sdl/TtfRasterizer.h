#pragma once
#include <memory>
#include <string>

#include "platform/gl/GlyphFace.h"

namespace ph {

// The font rasteriser the renderer's font library uses on the desktop and in the browser:
// SDL2_ttf, started once and stopped when this goes (after every face it opened).
class TtfRasterizer : public FontRasterizer {
  public:
    TtfRasterizer() = default;
    TtfRasterizer(const TtfRasterizer&) = delete;
    TtfRasterizer& operator=(const TtfRasterizer&) = delete;
    ~TtfRasterizer() override;

    bool Start(std::string& error) override;
    std::unique_ptr<GlyphFace> Open(const std::string& path, int pixelSize) override;

  private:
    bool started_ = false;
};

}  // namespace ph
