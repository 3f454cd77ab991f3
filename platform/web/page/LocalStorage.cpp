#include "platform/web/LocalStorage.h"

#include <emscripten.h>

#include <vector>

namespace ph {
namespace {

// The browser may refuse storage at any call (switched off, a private window that is full), so
// each one catches and keeps the reason for the next call to read. Texts cross as a pointer and a
// byte count, so a NUL inside one survives. (JavaScript: not formatted.)
// clang-format off
EM_JS(int, StorageRead, (const char* key, char* out, int capacity), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        if (value === null) return -1;
        var bytes = new TextEncoder().encode(value);
        if (bytes.length <= capacity) HEAPU8.set(bytes, out);
        return bytes.length;
    } catch (e) {
        Module.pairhopStorageError = String(e);
        return -2;
    }
});

EM_JS(int, StorageWrite, (const char* key, const char* text, int length), {
    try {
        var value = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
        window.localStorage.setItem(UTF8ToString(key), value);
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
    char text[256];
    StorageError(text, sizeof text);
    return text;
}

}  // namespace

StorageArea::Found LocalStorage::Read(const std::string& key, std::string& text, std::string& why) {
    why.clear();
    int need = StorageRead(key.c_str(), nullptr, 0);
    if (need == -1) return Found::Nothing;
    if (need < 0) {
        why = LastError();
        return Found::Refused;
    }
    std::vector<char> buffer(static_cast<size_t>(need) + 1);
    int got = StorageRead(key.c_str(), buffer.data(), need);
    if (got != need) {  // changed in between (another tab)
        why = got < 0 ? LastError() : "the stored text changed while it was read";
        return Found::Refused;
    }
    text.assign(buffer.data(), static_cast<size_t>(need));
    return Found::Text;
}

bool LocalStorage::Write(const std::string& key, std::string_view text, std::string& why) {
    if (StorageWrite(key.c_str(), text.data(), static_cast<int>(text.size()))) return true;
    why = LastError();
    return false;
}

}  // namespace ph
