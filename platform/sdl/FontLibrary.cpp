/*
 * Finds font files, opens them through SDL_ttf and keeps one glyph atlas per file name and pixel
 * size. Atlas tries its cache first, then Open looks up the path, searching the disk only for a
 * name it has not met. Failures are cached too, so a missing file costs one search. Init has to
 * succeed first; until then Atlas returns null.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/GlyphAtlas.h"

namespace ph {
namespace fs = std::filesystem;

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // The atlases were built on SDL_ttf faces, so they are destroyed while that library is still
    // running.
    atlases_.clear();
    if (ready_) TTF_Quit();
}

bool FontLibrary::Init(std::string& error) {
    if (ready_) return true;
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return false;
    }
    ready_ = true;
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
    // The direct lookups come first because they are cheap, and they also accept a name with a
    // subfolder. The recursive pass below compares bare file names only.
    for (const fs::path& root : roots) {
        if (fs::exists(root / file, ec)) return (root / file).string();
    }
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, ec)) continue;
        // The error code keeps an unreadable folder from throwing; it ends the search of that root
        // and the next one is tried.
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == file) return it->path().string();
        }
    }
    return "";
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
    auto known = paths_.find(file);
    if (known == paths_.end()) {
        std::string path = FindFontFile(file);
        if (path.empty() && file != kDefaultFile)
            Log::Warning("Font file '" + file + "' was not found; " + kDefaultFile +
                         " is used instead");
        known = paths_.emplace(file, path).first;
    }
    // The fallback calls itself at most once, since the default name returns null when it is
    // missing too.
    if (known->second.empty())
        return file == kDefaultFile ? nullptr : Open(kDefaultFile, pixelSize);
    TTF_Font* face = TTF_OpenFont(known->second.c_str(), pixelSize);
    if (!face) Log::Warning("Font file '" + known->second + "' did not open: " + TTF_GetError());
    return face;
}

GlyphAtlas* FontLibrary::Atlas(const std::string& file, int pixelSize) {
    if (!ready_) return nullptr;
    // Clamping before the key is built lets sizes 0 and 1 share one atlas, as do 512 and 1000.
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string name = file.empty() ? kDefaultFile : file;
    auto key = std::make_pair(name, pixelSize);
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return it->second.get();
    TTF_Font* face = Open(name, pixelSize);
    if (!face) {
        // The null entry answers later requests for this name and size without another attempt to
        // open it.
        atlases_.emplace(key, nullptr);
        return nullptr;
    }
    auto atlas = std::make_unique<GlyphAtlas>(face, pixelSize);
    // The map keeps ownership; callers get a plain pointer that lasts as long as the library.
    GlyphAtlas* out = atlas.get();
    atlases_.emplace(key, std::move(atlas));
    return out;
}

GlyphAtlas* FontLibrary::Atlas(const Font* font, int pixelSize) {
    return Atlas(font ? font->file : std::string(kDefaultFile), pixelSize);
}

}  // namespace ph
