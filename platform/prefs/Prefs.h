#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace ph {

// The preference store: the game's only persisted data, integer, float and text values by key.
// Changes live in memory until Flush() writes the whole store to <data dir>/prefs.json. Until
// Open() names a data directory the store is memory-only and Flush() fails saying so.
//
// A key holds one kind at a time: setting another kind replaces the value, and reading a key as
// a kind it does not hold gives the default.
class Prefs {
  public:
    // Stores a value under `key`, replacing whatever the key held.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // The value under `key`, or `defaultValue` when the key is missing or holds another kind.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // True when `key` holds a value of any kind.
    static bool HasKey(std::string_view key);
    // Removes one key (nothing happens when it is missing).
    static void DeleteKey(std::string_view key);
    // Removes every key; the next Flush writes an empty store.
    static void DeleteAll();

    // Writes the store to its file if anything changed since the last good write. The file is
    // replaced atomically; on failure (also a store larger than kMaxPrefsFileBytes would make)
    // the values stay in memory for the next attempt.
    static PrefsResult Flush();

    // Loads <dataDir>/prefs.json (creating the folder when missing) and saves there from now on;
    // whatever the store held before is dropped. A damaged file is moved aside with a warning,
    // and the values it still held are kept and saved again at once (that still counts as
    // success). Fails when the folder cannot be made or the file cannot be read, is not a
    // regular file (a pipe, a device, a folder) or is larger than kMaxPrefsFileBytes; the store
    // is then memory-only and the file is left as it is. Only one process saves to a folder: while
    // another holds it, Open reads the saved values, fails saying so, and the store stays
    // memory-only.
    static PrefsResult Open(const std::string& dataDir);
    // Drops every value and the file name without writing: back to an empty memory-only store.
    static void Close();

    // The file the store saves to, or empty while memory-only.
    static const std::string& filePath();
    // True when values changed since the last successful Flush (or Open).
    static bool dirty();
    // The whole store as one object {key: value}, keys sorted (for dumps and the scenario runner).
    static nlohmann::json ToJson();
    // The values themselves, for tools that need each value's kind.
    static const PrefsMap& values();

    // Called after every successful write of the file with its path and the bytes written, so
    // a platform can keep a copy elsewhere (the browser build keeps one in the page's storage).
    // One listener; an empty function removes it. Close() leaves it in place.
    using SavedListener = std::function<void(const std::string& path, std::string_view bytes)>;
    static void SetSavedListener(SavedListener listener);
};

}  // namespace ph
