/*
 * Saves pictures as PNG files and finds unused names for them. ScreenshotPath only picks a name
 * and creates nothing, so the name counts as taken once WritePng has written the file.
 */
#include "platform/sdl/Screenshot.h"

#include <stb_image_write.h>

#include <ctime>
#include <filesystem>
#include <system_error>

namespace ph {
namespace fs = std::filesystem;

bool WritePng(const std::string& path, int width, int height,
              const std::vector<unsigned char>& rgba, std::string& error) {
    // The product is taken in size_t because width * height * 4 could overflow an int.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        error = "there is no picture to save";
        return false;
    }
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent folder, and an empty path cannot be created.
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string ScreenshotPath(const std::string& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = fs::path(folder.empty() ? "." : folder);
    fs::path candidate = base / (std::string("pairhop-") + stamp + ".png");
    std::error_code ec;
    // If the check itself fails, exists returns false and the loop ends with the current
    // candidate.
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = base / (std::string("pairhop-") + stamp + "-" + std::to_string(n) + ".png");
    return candidate.string();
}

}  // namespace ph
