#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/web/StorageArea.h"

namespace ph {

// A storage area in memory, for the tests and the fuzz target of the storage path. It can be
// told to refuse reads, or writes of new keys or of every key, as a browser that switched its
// storage off or is full does.
class MemoryStorage : public StorageArea {
  public:
    // The texts by key, as a browser would keep them.
    std::map<std::string, std::string, std::less<>> texts;
    // Reads are refused ("storage is switched off").
    bool refuseReads = false;
    // Writes of keys that hold nothing yet are refused ("storage is full").
    bool refuseNewKeys = false;
    // Every write is refused ("storage is full").
    bool refuseWrites = false;

    Found Read(const std::string& key, std::string& text, std::string& why) override {
        if (refuseReads) {
            why = "storage is switched off";
            return Found::Refused;
        }
        auto it = texts.find(key);
        if (it == texts.end()) return Found::Nothing;
        text = it->second;
        return Found::Text;
    }
    bool Write(const std::string& key, std::string_view text, std::string& why) override {
        if (refuseWrites || (refuseNewKeys && !texts.count(key))) {
            why = "storage is full";
            return false;
        }
        texts[key] = std::string(text);
        return true;
    }
};

}  // namespace ph
