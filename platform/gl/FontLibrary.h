#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/gl/GlyphFace.h"
#include "platform/visual/Font.h"

namespace ph {

class GlyphAtlas;

// The typefaces text is drawn with: font files found among the system's fonts and opened by the
// font rasteriser at the pixel sizes asked for, each with its glyph atlas. DejaVu Sans stands in
// for a missing file (with one logged line).
class FontLibrary {
  public:
    static constexpr const char* kDefaultFile = "DejaVuSans.ttf";

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Starts the font library on `rasterizer` (kept until the library goes); false with the
    // reason when it cannot.
    bool Init(std::unique_ptr<FontRasterizer> rasterizer, std::string& error);

    // The glyph atlas of `file` at `pixelSize` (made on first use); null when no font file can be
    // found at all.
    GlyphAtlas* Atlas(const std::string& file, int pixelSize);
    // The same for a font asset (null: the default font at its default size of 32 pixels).
    GlyphAtlas* Atlas(const Font* font, int pixelSize);

  private:
    std::unique_ptr<GlyphFace> Open(const std::string& file, int pixelSize);

    std::unique_ptr<FontRasterizer> rasterizer_;  // set once started; outlives every atlas
    std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>> atlases_;
    std::map<std::string, std::string> paths_;  // file name -> path, "" when missing
};

}  // namespace ph
