// Naming where a pinned world and the live one part: the object, the component and the field,
// or what came and went.
#include "app/WorldDigest.h"

#include <gtest/gtest.h>

#include <string>

namespace ph {
namespace {

// An object's path starts at the line's edge; its components follow, indented by two spaces, each
// with its fields as JSON. The cases below edit this text by exact match, so a change here must be
// carried into them.
const std::string kPinned =
    "Level\n"
    "  Transform {\"x\":1}\n"
    "  Money {\"amount\":10,\"note\":\"a\"}\n"
    "Level/Board\n"
    "  Transform {\"x\":2}\n"
    "Sound\n"
    "  Transform {\"x\":3}\n";

// kPinned with `from` replaced by `to`.
std::string Changed(const std::string& from, const std::string& to) {
    std::string text = kPinned;
    // Only the first match is replaced, so "10" hits Money's amount. When `from` is missing, find
    // gives npos and replace throws std::out_of_range, so a stale case cannot pass by comparing
    // unedited text.
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(WorldDigestTest, TheFirstDifferenceNamesTheObjectComponentAndField) {
    struct Case {
        const char* name;
        std::string now;
        // Empty when both texts are equal. The long value shows the limit: its 102 characters,
        // quotes included, come out as 80: the opening quote, 76 letters and three dots.
        std::string said;
    } cases[] = {
        {"same", kPinned, ""},
        {"field changed", Changed("10", "20"), "Level: Money.amount: pinned 10, now 20"},
        {"field new", Changed("\"a\"}", "\"a\",\"extra\":true}"),
         "Level: Money.extra is new (now true)"},
        {"field gone", Changed(",\"note\":\"a\"", ""), "Level: Money.note is gone (pinned \"a\")"},
        {"component new", Changed("  Money", "  Tint {}\n  Money"), "Level: component Tint is new"},
        {"component gone", Changed("  Money {\"amount\":10,\"note\":\"a\"}\n", ""),
         "Level: component Money is gone"},
        {"component last gone", Changed("  Transform {\"x\":3}\n", ""),
         "Sound: component Transform is gone"},
        {"object new", Changed("Level/Board\n", "Level/Hints\n  Transform {}\nLevel/Board\n"),
         "object Level/Hints is new"},
        {"object gone", Changed("Level/Board\n  Transform {\"x\":2}\n", ""),
         "object Level/Board is gone"},
        {"object last gone", Changed("Sound\n  Transform {\"x\":3}\n", ""), "object Sound is gone"},
        {"object at the end new", kPinned + "Data\n  Transform {}\n", "object Data is new"},
        {"object renamed", Changed("Level/Board", "Level/Grid"),
         "object Level/Board is now Level/Grid"},
        {"long value cut short", Changed("\"a\"", "\"" + std::string(100, 'z') + "\""),
         "Level: Money.note: pinned \"a\", now \"" + std::string(76, 'z') + "..."},
    };
    // The pinned text is the first argument; what only the second holds is expected to be called
    // new.
    for (const Case& c : cases)
        EXPECT_EQ(FirstDifference(kPinned, c.now), c.said) << c.name;
}

}  // namespace
}  // namespace ph
