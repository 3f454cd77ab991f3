#pragma once
#include <string>

#include "platform/web/StorageArea.h"

namespace ph {

// Keeps the preference file in the page's lasting storage, since the page's own files do not
// survive a reload.
class WebStorage {
  public:
    // The key the preference file is kept under.
    static constexpr const char* kPrefsKey = "pairhop.prefs.json";
    // A damaged saved file is kept under this key followed by "-<n>", the first free n.
    static constexpr const char* kDamagedKeyPrefix = "pairhop.prefs.json.corrupt";

    // Before the store opens: copies the saved text into <dataDir>/prefs.json, and from then on
    // stores the file again after every save, so progress survives a reload. A saved text the
    // store will find damaged is first kept under a key of its own (kDamagedKeyPrefix-<n>, never
    // overwritten; the same text is not kept twice), since the store's first save replaces it
    // with what it could read of it. When the damaged text cannot be kept, or the saved text
    // cannot be put into the folder, this visit never replaces the stored text. `storage` must
    // outlive the store. Problems are logged warnings; play goes on.
    static void KeepPreferences(const std::string& dataDir, StorageArea& storage);
};

}  // namespace ph
