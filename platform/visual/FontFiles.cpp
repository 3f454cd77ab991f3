/*
 * Finds font files by relative name in a list of system folders and one below HOME. FindFontFile
 * lets IsFontFileName refuse a name before Search joins it to a folder, and keeps what Search
 * answers.
 */
#include "platform/visual/FontFiles.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace ph {
namespace fs = std::filesystem;

namespace {

std::string Search(const std::string& file) {
    std::error_code ec;
    std::vector<fs::path> roots = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts",
                                   "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"))
        roots.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& root : roots)
        if (fs::is_regular_file(root / file, ec)) return (root / file).string();
    // This pass compares only the last path component, so a name with a folder in it, such as
    // "dejavu/A.ttf", can match only in the direct pass above.
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == file && it->is_regular_file(ec))
                return it->path().string();
        }
    }
    return "";
}

}  // namespace

bool IsFontFileName(const std::string& file) {
    const fs::path path(file);
    if (file.empty() || path.is_absolute() || path.has_root_name()) return false;
    // A trailing slash yields an empty last part, so "dejavu/" is refused.
    for (const fs::path& part : path)
        if (part == "." || part == ".." || part.empty()) return false;
    return true;
}

std::string FindFontFile(const std::string& file) {
    if (!IsFontFileName(file)) return "";
    // Misses are kept too, as empty strings.
    static std::map<std::string, std::string> known;
    if (known.size() > 256) known.clear();  // names read from damaged content stay few
    auto it = known.find(file);
    if (it == known.end()) it = known.emplace(file, Search(file)).first;
    return it->second;
}

}  // namespace ph
