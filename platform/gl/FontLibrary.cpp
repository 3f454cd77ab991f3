#include "platform/gl/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/gl/GlyphAtlas.h"

namespace ph {
namespace fs = std::filesystem;

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    atlases_.clear();  // the faces go before the rasteriser that opened them
}

bool FontLibrary::Init(std::unique_ptr<FontRasterizer> rasterizer, std::string& error) {
    if (rasterizer_) return true;
    if (!rasterizer || !rasterizer->Start(error)) return false;
    rasterizer_ = std::move(rasterizer);
    return true;
}

std::string FontLibrary::FindFontFile(const std::string& file) {
    std::error_code ec;
    if (file.empty()) return "";
    if (fs::path(file).is_absolute()) return fs::exists(file, ec) ? file : "";
    std::vector<fs::path> roots = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts",
                                   "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"))
        roots.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& root : roots) {
        if (fs::exists(root / file, ec)) return (root / file).string();
    }
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == file) return it->path().string();
        }
    }
    return "";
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
    if (known->second.empty())
        return file == kDefaultFile ? nullptr : Open(kDefaultFile, pixelSize);
    return rasterizer_->Open(known->second, pixelSize);
}

GlyphAtlas* FontLibrary::Atlas(const std::string& file, int pixelSize) {
    if (!rasterizer_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string name = file.empty() ? kDefaultFile : file;
    auto key = std::make_pair(name, pixelSize);
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return it->second.get();
    std::unique_ptr<GlyphFace> face = Open(name, pixelSize);
    if (!face) {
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
