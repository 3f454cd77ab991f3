/*
 * Decides where a script may write a file: anywhere when that is allowed, otherwise only to a .png
 * below the data folder. It only works out the path and creates nothing.
 */
#include "app/ScriptPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace ph {

std::optional<std::string> ScriptOutputPath(const std::string& asked, const std::string& dataDir,
                                            bool allowAnywhere, std::string& why) {
    namespace fs = std::filesystem;
    if (allowAnywhere) return asked;
    if (dataDir.empty()) {
        why = "there is no data folder to write \"" + asked + "\" into";
        return std::nullopt;
    }
    std::string extension = fs::path(asked).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png") {
        why = "\"" + asked + "\" is not a .png file";
        return std::nullopt;
    }
    std::error_code ec;
    // Resolves `..` and symbolic links on both sides, so the comparison below sees real locations;
    // the file itself need not exist yet.
    const fs::path folder = fs::weakly_canonical(dataDir, ec);
    const fs::path given(asked);
    const fs::path target =
        ec ? fs::path() : fs::weakly_canonical(given.is_absolute() ? given : dataDir / given, ec);
    // Compares whole path components, so `/database/a.png` is not below `/data`. The folder must
    // be used up and the target must go on, which also refuses the folder itself.
    const auto [f, t] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (ec || f != folder.end() || t == target.end()) {
        why = "\"" + asked + "\" is outside the data folder " + dataDir +
              " (--allow-paths lets a script write anywhere)";
        return std::nullopt;
    }
    // Returns the resolved path that was checked, not the text as asked.
    return target.string();
}

}  // namespace ph
