#pragma once
#include <string>
#include <vector>

namespace ph {

// Writes RGBA pixels (top row first) as a PNG file, making its folder when missing; false with
// the reason in `error`.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<unsigned char>& rgba, std::string& error);

// A file name for a player's screenshot in `folder`: pairhop-YYYYMMDD-HHMMSS.png, with -2, -3 …
// when that name is taken.
std::string ScreenshotPath(const std::string& folder);

}  // namespace ph
