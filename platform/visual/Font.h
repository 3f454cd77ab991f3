#pragma once
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace ph {

// A font is at most this many pixels tall.
inline constexpr int kMaxFontSize = 1024;

// A typeface for 3D and UI text and for glyph icons: a font file the backend opens (looked up
// among the system's fonts, such as DejaVuSans.ttf; FontFiles.h) and the pixel size glyphs are
// drawn at. A file that is not there, or a path that leaves the font folders, is a content error.
class Font : public Asset {
  public:
    static constexpr const char* kAssetKind = "font";

    std::string file = "DejaVuSans.ttf";
    int size = 32;

    template <class V>
    void fields(V& v) {
        v("file", file);
        v("size", size);
    }

    // The loader of the "font" asset kind.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);
};

}  // namespace ph
