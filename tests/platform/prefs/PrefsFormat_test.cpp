/*
 * Checks the JSON text form of a preference store without touching a file. EncodePrefs turns a
 * PrefsMap into text and DecodePrefs fills a map from text, returning ok or an error message. The
 * first tests go through both and compare values, kinds and bytes; the later ones mostly feed
 * hand-written text to DecodePrefs alone. The result and the output map are separate answers:
 * damaged text gives a failed result, yet the map may still hold the entries that could be
 * rescued.
 */
#include "platform/prefs/PrefsFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <random>

namespace ph {
namespace {

// Comparing bits is stricter than ==, which calls 0.0 and -0.0 equal and a NaN different from
// itself.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

TEST(PrefsFormat, FloatsComeBackBitForBit) {
    std::vector<float> floats = {0.0f,
                                 -0.0f,
                                 0.1f,
                                 1.0f / 3.0f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::bit_cast<float>(0xffc00001u)};  // a NaN with a payload
    // A fixed seed gives the same 2000 bit patterns on each run, so a failing index can be
    // reproduced. Random bits also reach NaNs, infinities and denormals.
    std::mt19937 rng(12345);
    for (int i = 0; i < 2000; ++i)
        floats.push_back(std::bit_cast<float>(static_cast<uint32_t>(rng())));

    PrefsMap values;
    for (size_t i = 0; i < floats.size(); ++i)
        values["f" + std::to_string(i)] = floats[i];
    PrefsMap back;
    PrefsResult r = DecodePrefs(EncodePrefs(values), back);
    ASSERT_TRUE(r.ok) << r.error;
    // Checked before the lookups below, because back[...] inserts an entry for a key that is
    // missing.
    ASSERT_EQ(back.size(), values.size());
    for (size_t i = 0; i < floats.size(); ++i) {
        const float* f = std::get_if<float>(&back["f" + std::to_string(i)]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Bits(*f), Bits(floats[i])) << "value " << i;
    }
}

TEST(PrefsFormat, KindsAreKeptExactly) {
    // All three stand for 1, so only the kind stored beside each value can tell them apart after
    // decoding.
    PrefsMap values = {{"i", int32_t{1}}, {"f", 1.0f}, {"t", std::string("1")}};
    const std::string text = EncodePrefs(values);
    PrefsMap back;
    ASSERT_TRUE(DecodePrefs(text, back).ok);
    EXPECT_TRUE(std::holds_alternative<int32_t>(back["i"]));
    EXPECT_TRUE(std::holds_alternative<float>(back["f"]));
    EXPECT_TRUE(std::holds_alternative<std::string>(back["t"]));
    EXPECT_EQ(back, values);
    // Readable and stable: the same store always gives the same bytes.
    EXPECT_EQ(text, EncodePrefs(back));
    // Pins the layout as well: an entry is indented by four spaces and its kind by six. The
    // truncation cases further down search for this same layout.
    EXPECT_NE(text.find("\"i\": {\n      \"int\": 1\n    }"), std::string::npos) << text;
}

TEST(PrefsFormat, WrongShapesAreRejectedWithTheirPlace) {
    // Stops just before the values object, so a case adds that object plus one more brace to close
    // the top level.
    const std::string head = R"({"format": "pairhop-prefs", "version": 1, "values": )";
    struct Case {
        std::string text;
        std::string error;
    };
    // Each error is a fragment looked for in the message. The integer cases sit one past either
    // int32_t limit, and 18446744073709551615 would turn into -1 if merely narrowed. 1e39 fits a
    // double but is above the largest float, about 3.4e38.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"{", "not valid JSON"},
        {"null", "the top level is not an object"},
        {R"({"format": "other", "version": 1, "values": {}})", "'/format'"},
        {R"({"format": "pairhop-prefs", "version": 2, "values": {}})", "'/version' is not 1"},
        {R"({"format": "pairhop-prefs", "version": 1})", "'/values' is missing"},
        {R"({"format": "pairhop-prefs", "version": 1, "values": {}, "x": 1})", "unknown key '/x'"},
        {head + R"({"a": 1}})", "'/values/a' is not an object"},
        {head + R"({"a": {}}})", "'/values/a' is not an object"},
        {head + R"({"a": {"int": 1, "text": "1"}}})", "'/values/a' is not an object"},
        {head + R"({"a": {"int": 1.5}}})", "'/values/a' int"},
        {head + R"({"a": {"int": 2147483648}}})", "'/values/a' int"},
        {head + R"({"a": {"int": -2147483649}}})", "'/values/a' int"},
        {head + R"({"a": {"int": 18446744073709551615}}})", "'/values/a' int"},
        {head + R"({"a": {"float": "fast"}}})", "'/values/a' float"},
        {head + R"({"a": {"float": 1e39}}})", "'/values/a' float"},
        {head + R"({"a": {"float": "nan:1"}}})", "'/values/a' float"},  // bits of a number
        {head + R"({"a": {"text": 5}}})", "'/values/a' text"},
        {head + R"({"a": {"bool": true}}})", "unknown kind 'bool'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case here has a good entry, so the map must end up empty; the stale value shows that
        // old contents are cleared even on failure.
        PrefsMap out = {{"stale", int32_t{1}}};
        PrefsResult r = DecodePrefs(c.text, out);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_TRUE(out.empty());
    }
}

// These exceed the double range, about 1.8e308, so the JSON itself is refused, whereas 1e39 above
// is blamed on its entry. The failure must arrive as a result, not as an exception.
TEST(PrefsFormat, NumbersNoDoubleHoldsMakeADamagedFile) {
    const std::string head = R"({"format": "pairhop-prefs", "version": 1, "values": )";
    for (const std::string number : {"1e400", "-1e400", "1E+9999"}) {
        SCOPED_TRACE(number);
        PrefsMap out;
        PrefsResult r;
        EXPECT_NO_THROW(r = DecodePrefs(head + R"({"a": {"float": )" + number + "}}}", out));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("not valid JSON"), std::string::npos) << r.error;
    }
}

// A damaged file keeps what can still be read, so one bad value does not cost money and progress.
TEST(PrefsFormat, GoodEntriesOfADamagedFileAreKept) {
    // The cuts below rely on currentMoney being written after buildLvIndex.
    const PrefsMap good = {{"buildLvIndex", int32_t{7}}, {"currentMoney", int32_t{1234}}};
    const std::string text = EncodePrefs(good);
    struct Case {
        std::string name;
        std::string text;
        PrefsMap kept;
    };
    // Unlike the head in the other tests, this one already opens the values object, so cases start
    // with an entry.
    const std::string head = R"({"format": "pairhop-prefs", "version": 1, "values": {)";
    // Cutting two characters into 1234 leaves 12, a plausible but wrong amount, so that entry must
    // be dropped. 4294967299 is 2^32 + 3 and would wrap to 3. The braces inside the text "}{" must
    // not upset the search for where an entry ends. A version lost to a cut is tolerated, but a
    // wrong or unreadable version, or a format that is absent or different, keeps nothing.
    const std::vector<Case> cases = {
        {"one bad entry among good ones",
         head + R"("a": {"int": 1}, "bad": {"int": 4294967299}, "z": {"text": "x"}}})",
         {{"a", int32_t{1}}, {"z", std::string("x")}}},
        {"an unknown top-level key",
         head + R"("a": {"int": 1}}, "extra": 2})",
         {{"a", int32_t{1}}}},
        {"cut short after the second entry", text.substr(0, text.find("\n  },\n  \"version\"")),
         good},
        {"cut short inside the second entry",
         text.substr(0, text.find("1234") + 2),
         {{"buildLvIndex", int32_t{7}}}},
        {"a huge number after a good entry",
         head + R"("a": {"int": 1}, "b": {"float": 1e400}}})",
         {{"a", int32_t{1}}}},
        {"a huge number before good entries",
         head + R"("a": {"float": 1e400}, "buildLvIndex": {"int": 7}, "currentMoney": )"
                R"({"int": 1234}}})",
         good},
        {"a syntax error inside one entry among good ones",
         head + R"("a": {"int": 1}, "b": {"int": 12x}, "c": {"text": "}{"}}})",
         {{"a", int32_t{1}}, {"c", std::string("}{")}}},
        {"a broken key between good entries",
         head + R"("a": {"int": 1}, "b\q": {"int": 2}, "c": {"int": 3}}})",
         {{"a", int32_t{1}}, {"c", int32_t{3}}}},
        {"a huge number in the version",
         R"({"format": "pairhop-prefs", "values": {"a": {"int": 1}}, "version": 1e999})",
         {}},
        {"cut short with no format", R"({"values": {"a": {"int": 1}}, )", {}},
        {"cut short in another version",
         R"({"format": "pairhop-prefs", "values": {"a": {"int": 1}}, "version": 9, )",
         {}},
        {"another format", R"({"format": "other", "version": 1, "values": {"a": {"int": 1}}})", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsMap out;
        // Still a failure when entries were kept, so a caller has to look at the map as well as at
        // ok.
        EXPECT_FALSE(DecodePrefs(c.text, out).ok);
        EXPECT_EQ(out, c.kept);
    }
}

// The accepted side of the limits: one step further in either direction is rejected above.
TEST(PrefsFormat, IntegerLimitsAreAccepted) {
    PrefsMap out;
    const std::string text = R"({"format": "pairhop-prefs", "version": 1, "values": )"
                             R"({"hi": {"int": 2147483647}, "lo": {"int": -2147483648}}})";
    ASSERT_TRUE(DecodePrefs(text, out).ok);
    EXPECT_EQ(std::get<int32_t>(out["hi"]), INT32_MAX);
    EXPECT_EQ(std::get<int32_t>(out["lo"]), INT32_MIN);
}

}  // namespace
}  // namespace ph
