// The preference file reader on any bytes: it never crashes, and whatever it keeps (all of a good
// file, the readable part of a damaged one) writes out and reads back as the same store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/prefs/PrefsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ph;
    PrefsMap kept;
    DecodePrefs(std::string_view(reinterpret_cast<const char*>(data), size), kept);
    const std::string text = EncodePrefs(kept);
    PrefsMap back;
    if (!DecodePrefs(text, back).ok) std::abort();  // what it wrote it cannot read
    if (EncodePrefs(back) != text) std::abort();    // a value changed on the way
    return 0;
}
