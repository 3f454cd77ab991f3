/*
 * Mirrors the preference file into the browser's localStorage. Small JavaScript functions do the
 * access and report failure by return code, leaving the reason in a Module field that LastError
 * fetches. Read and Write wrap them for C++, and KeepPreferences uses both: it restores the file
 * once, then writes each save back through a listener.
 */
#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace ph {
namespace {

// The key the preference file is kept under.
constexpr const char* kPrefsKey = "pairhop.prefs.json";

// The browser may refuse storage at any call (switched off, a private window that is full), so
// each one catches and keeps the reason for the next call to read. (JavaScript: not formatted.)
// clang-format off
EM_JS(int, StorageRead, (const char* key, char* out, int capacity), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        // A missing key gives -1 and a refusal gives -2, so Read can tell an ordinary first visit
        // from an error.
        if (value === null) return -1;
        // Counts UTF-8 bytes plus the closing zero, not characters: "é" needs 3.
        var need = lengthBytesUTF8(value) + 1;
        // Nothing is written when the buffer is too small, so a call with capacity 0 just asks for
        // the size.
        if (need <= capacity) stringToUTF8(value, out, capacity);
        return need;
    } catch (e) {
        Module.pairhopStorageError = String(e);
        return -2;
    }
});

EM_JS(int, StorageWrite, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        Module.pairhopStorageError = String(e);
        return 0;
    }
});

EM_JS(int, StorageError, (char* out, int capacity), {
    var text = Module.pairhopStorageError || "unknown reason";
    stringToUTF8(text, out, capacity);
    return 0;
});
// clang-format on

std::string LastError() {
    // stringToUTF8 cuts a longer reason to fit and still ends it with a zero.
    char text[256];
    StorageError(text, sizeof text);
    return text;
}

}  // namespace

// A false result with `why` empty means there is no such key; a filled `why` means the browser
// refused. The first call measures the text and the second copies it.
bool WebStorage::Read(const std::string& key, std::string& text, std::string& why) {
    why.clear();
    int need = StorageRead(key.c_str(), nullptr, 0);
    if (need == -1) return false;
    if (need < 0) {
        why = LastError();
        return false;
    }
    std::vector<char> buffer(static_cast<size_t>(need));
    StorageRead(key.c_str(), buffer.data(), need);
    text.assign(buffer.data());
    return true;
}

bool WebStorage::Write(const std::string& key, std::string_view text, std::string& why) {
    // The view need not end in a zero, which the JavaScript side relies on, so it is copied into a
    // string first.
    if (StorageWrite(key.c_str(), std::string(text).c_str())) return true;
    why = LastError();
    return false;
}

void WebStorage::KeepPreferences(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::string text, why;
    if (Read(kPrefsKey, text, why)) {
        // The error code keeps create_directories from throwing; a folder that could not be made
        // shows up as the failed stream tested below.
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        std::ofstream out(fs::path(dataDir) / "prefs.json", std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) Log::Warning("The saved preferences could not be put back into " + dataDir);
    } else if (!why.empty()) {
        // Reached only on a refusal, since having nothing saved yet is normal and is not logged.
        Log::Warning("The page's storage cannot be read (" + why +
                     "): preferences start empty and last only for this visit");
    }
    // Set even after a failed read, so later saves are still tried and each refusal is logged.
    Prefs::SetSavedListener([](const std::string&, std::string_view bytes) {
        std::string reason;
        if (!Write(kPrefsKey, bytes, reason))
            Log::Warning(
                "Preferences were saved for this visit only: the page's storage refused "
                "them (" +
                reason + ")");
    });
}

}  // namespace ph
