#pragma once
#include <string>
#include <string_view>

namespace ph {

// The page's lasting storage (the browser's localStorage for this site), which survives reloads
// while the page's own files do not. Values are text by key. Where there is no such storage (a
// browser that switched it off, or node) reads find nothing and writes fail with the reason.
class WebStorage {
  public:
    // The text under `key`; false when there is none or the browser refuses access (`why`).
    static bool Read(const std::string& key, std::string& text, std::string& why);
    // Stores `text` under `key` at once; false with the browser's reason (full, switched off).
    static bool Write(const std::string& key, std::string_view text, std::string& why);

    // Keeps the preference file in the page's storage: copies the saved text into
    // <dataDir>/prefs.json before the store opens it, and stores the file again after every
    // save, so progress survives a reload. Problems are logged warnings; play goes on.
    static void KeepPreferences(const std::string& dataDir);
};

}  // namespace ph
