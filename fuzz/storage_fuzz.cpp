// The browser's storage path on any saved text: the page puts it into its folder, the store opens
// it and saves. Whatever the text, a damaged save is still in the storage as it was (under its
// own key, or left in place), and the page's key holds either the text it held or a good file of
// what the store holds; it never crashes. The first byte picks how the storage behaves (full for
// new keys, the text already kept from an earlier visit).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsFormat.h"
#include "platform/web/MemoryStorage.h"
#include "platform/web/WebStorage.h"

namespace {

// A folder for the page's files; in memory where the system has such a folder, since every run
// saves (and syncs) a file.
std::filesystem::path PageFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    return base / ("pairhop-storage-fuzz-" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ph;
    static const std::filesystem::path folder = PageFolder();
    static const bool quiet = (Log::SetEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string keptKey = std::string(WebStorage::kDamagedKeyPrefix) + "-1";

    MemoryStorage storage;
    storage.refuseNewKeys = data[0] & 1;
    storage.texts[WebStorage::kPrefsKey] = text;
    if (data[0] & 2) storage.texts[keptKey] = text;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Log::Clear();

    WebStorage::KeepPreferences(folder.string(), storage);
    Prefs::Open(folder.string());
    Prefs::SetInt("fuzz", 1);
    Prefs::Flush();

    PrefsMap readable;
    const bool damaged = !DecodePrefs(text, readable).ok;
    const std::string& now = storage.texts[WebStorage::kPrefsKey];
    if (damaged && now != text && storage.texts[keptKey] != text) std::abort();  // the save is lost
    if ((data[0] & 2) && storage.texts[keptKey] != text) std::abort();  // a kept copy overwritten
    if (now != text) {
        PrefsMap back;
        if (!DecodePrefs(now, back).ok) std::abort();  // the page stored a file it cannot read
        if (back != Prefs::values()) std::abort();     // nor the store's values
    }
    Prefs::SetSavedListener({});
    Prefs::Close();
    return 0;
}
