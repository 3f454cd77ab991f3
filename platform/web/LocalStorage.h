#pragma once
#include "platform/web/StorageArea.h"

namespace ph {

// The browser's localStorage for this site (built in the browser build only). Texts go in and
// come out as the same UTF-8 bytes, NULs included; invalid UTF-8 is stored as U+FFFD, since the
// browser keeps text, not bytes.
class LocalStorage : public StorageArea {
  public:
    Found Read(const std::string& key, std::string& text, std::string& why) override;
    bool Write(const std::string& key, std::string_view text, std::string& why) override;
};

}  // namespace ph
