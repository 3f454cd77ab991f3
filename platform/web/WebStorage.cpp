#include "platform/web/WebStorage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsFormat.h"

namespace ph {
namespace {

// At most this many damaged saves are kept; a browser's storage holds a few megabytes.
constexpr int kMaxDamagedCopies = 100;

// Keeps a damaged saved text under the first free kDamagedKeyPrefix-<n>, unless one already holds
// it (a visit whose save was refused left it in place). False with the reason when it is not kept.
bool KeepDamaged(StorageArea& storage, const std::string& text, std::string& why) {
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        const std::string key =
            std::string(WebStorage::kDamagedKeyPrefix) + "-" + std::to_string(n);
        std::string held;
        switch (storage.Read(key, held, why)) {
            case StorageArea::Found::Refused:
                return false;
            case StorageArea::Found::Text:
                if (held == text) return true;
                continue;
            case StorageArea::Found::Nothing:
                if (!storage.Write(key, text, why)) return false;
                Log::Warning(
                    "The saved preferences in the page's storage are damaged; they are kept "
                    "as they were under " +
                    key);
                return true;
        }
    }
    why = "every one of the " + std::to_string(kMaxDamagedCopies) + " keys for them is taken";
    return false;
}

// Writes the saved text where the store will read it; false when it could not.
bool PutIntoFolder(const std::string& dataDir, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    std::ofstream out(fs::path(dataDir) / "prefs.json", std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return !out.fail();
}

}  // namespace

void WebStorage::KeepPreferences(const std::string& dataDir, StorageArea& storage) {
    std::string text, why;
    bool mayReplace = true;  // false while the stored text must stay as it is
    switch (storage.Read(kPrefsKey, text, why)) {
        case StorageArea::Found::Refused:
            // What it holds may still be a save: nothing of this visit replaces it.
            Log::Warning("The page's storage cannot be read (" + why +
                         "): preferences start empty and last only for this visit");
            mayReplace = false;
            break;
        case StorageArea::Found::Nothing:
            break;
        case StorageArea::Found::Text: {
            PrefsMap readable;
            if (!DecodePrefs(text, readable).ok && !KeepDamaged(storage, text, why)) {
                Log::Warning(
                    "The saved preferences in the page's storage are damaged and cannot "
                    "be kept aside (" +
                    why + "): they stay as they are, and this visit is not stored");
                mayReplace = false;
            }
            if (!PutIntoFolder(dataDir, text)) {
                Log::Warning("The saved preferences could not be put back into " + dataDir +
                             ": they stay in the page's storage, and this visit is not stored");
                mayReplace = false;
            }
            break;
        }
    }
    Prefs::SetSavedListener([&storage, mayReplace](const std::string&, std::string_view bytes) {
        if (!mayReplace) return;
        std::string reason;
        if (!storage.Write(kPrefsKey, bytes, reason))
            Log::Warning(
                "Preferences were saved for this visit only: the page's storage refused "
                "them (" +
                reason + ")");
    });
}

}  // namespace ph
