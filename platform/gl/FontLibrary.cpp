/*
 * Hands out one glyph atlas per file name and pixel size, made on first request and owned here, so
 * callers hold plain pointers that end with the library. A request goes from Atlas to Open, which
 * finds the file's path and has the rasteriser open it. Until Init succeeds, Atlas returns null.
 */
#include "platform/gl/FontLibrary.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/visual/FontFiles.h"

namespace ph {
FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    atlases_.clear();  // the faces go before the rasteriser that opened them
}

bool FontLibrary::Init(std::unique_ptr<FontRasterizer> rasterizer, std::string& error) {
    if (rasterizer_) return true;
    // rasterizer_ is set after Start succeeds, so Init can be tried again after a failure.
    if (!rasterizer || !rasterizer->Start(error)) return false;
    rasterizer_ = std::move(rasterizer);
    return true;
}

std::unique_ptr<GlyphFace> FontLibrary::Open(const std::string& file, int pixelSize) {
    auto known = paths_.find(file);
    if (known == paths_.end()) {
        std::string path = FindFontFile(file);
        if (path.empty() && file != kDefaultFile)
            Log::Warning("Font file '" + file + "' was not found; " + kDefaultFile +
                         " is used instead");
        known = paths_.emplace(file, path).first;
    }
    // The fallback goes one level deep at most, because a missing default file returns null.
    if (known->second.empty())
        return file == kDefaultFile ? nullptr : Open(kDefaultFile, pixelSize);
    return rasterizer_->Open(known->second, pixelSize);
}

GlyphAtlas* FontLibrary::Atlas(const std::string& file, int pixelSize) {
    if (!rasterizer_) return nullptr;
    // Clamped before the key is made, so sizes 0 and 1 share an atlas.
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string name = file.empty() ? kDefaultFile : file;
    auto key = std::make_pair(name, pixelSize);
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return it->second.get();
    std::unique_ptr<GlyphFace> face = Open(name, pixelSize);
    if (!face) {
        // The null is remembered, so a failed face is not opened again on each request.
        atlases_.emplace(key, nullptr);
        return nullptr;
    }
    auto atlas = std::make_unique<GlyphAtlas>(std::move(face), pixelSize);
    GlyphAtlas* out = atlas.get();
    atlases_.emplace(key, std::move(atlas));
    return out;
}

GlyphAtlas* FontLibrary::Atlas(const Font* font, int pixelSize) {
    return Atlas(font ? font->file : std::string(kDefaultFile), pixelSize);
}

}  // namespace ph
