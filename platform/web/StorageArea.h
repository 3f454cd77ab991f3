#pragma once
#include <string>
#include <string_view>

namespace ph {

// A store of texts by key that outlives the page: the browser's localStorage for this site in
// the page (LocalStorage), a map in tests and fuzzing (MemoryStorage). Any call may be refused
// (storage switched off, full); the reason then comes back in `why`.
class StorageArea {
  public:
    // What a read found.
    enum class Found { Text, Nothing, Refused };

    virtual ~StorageArea() = default;
    // The text under `key`: Text with it in `text`, Nothing when the key is free, Refused with
    // the reason in `why`.
    virtual Found Read(const std::string& key, std::string& text, std::string& why) = 0;
    // Stores `text` under `key` at once; false with the reason in `why`.
    virtual bool Write(const std::string& key, std::string_view text, std::string& why) = 0;
};

}  // namespace ph
