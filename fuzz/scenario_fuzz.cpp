// The scenario parser on any text: splitting into commands and blocks, words, quotes, comments,
// values and component targets never crashes; a bad script is refused with WrongCommand. A line
// it accepts is UTF-8, so every dump of its words is printable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/RegisterAllTypes.h"
#include "app/ScenarioScript.h"
#include "app/ScenarioTargets.h"
#include "app/ScenarioValues.h"
#include "platform/core/Fields.h"

namespace {

bool IsBlock(std::string_view name) {
    return name == "session";
}

// A value read from a word prints; one nested deeper than the runner takes is refused cleanly.
void DumpValue(std::string_view word) {
    try {
        (void)ph::ParseScenarioValue(word).dump();
    } catch (const ph::WrongCommand&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ph;
    static bool registered = (RegisterAllTypes(), true);
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    int badLine = 0;
    std::vector<ScenarioLine> lines;
    try {
        lines = ParseScenario(text, IsBlock, badLine);
    } catch (const WrongCommand&) {
        return 0;
    }
    for (const ScenarioLine& l : lines) {
        if (!IsUtf8(l.text)) std::abort();
        (void)Json(l.text).dump();  // throws (and so fails the run) on text that is not UTF-8
        for (const std::string& word : l.args) {
            (void)Unquote(word);
            DumpValue(word);
            try {
                (void)ParseTarget(word, true);
            } catch (const WrongCommand&) {
            }
            try {
                (void)ParseCompareOp(word);
            } catch (const WrongCommand&) {
            }
        }
        DumpValue(l.rest);
    }
    return 0;
}
