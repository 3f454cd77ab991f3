/*
 * Checks the conversion between decimal text and 32- and 64-bit integers, in both directions and
 * up to the limits of the types.
 */
#include "platform/services/NumberText.h"

#include <gtest/gtest.h>

namespace ph {
namespace {

TEST(NumberText, ParsesIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Surrounding whitespace, one sign and leading zeros are accepted. The whole text must be a
    // number: "12abc" fails rather than giving 12, and values one past either limit fail rather
    // than wrap.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-42", true, -42},
        {"+42", true, 42},
        {"  7\t\n", true, 7},
        {"007", true, 7},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"12abc", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at 99 so that the 0 expected for refused texts shows that a failure overwrites
        // the result.
        int32_t value = 99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParsesTickCounts) {
    int64_t value = 0;
    EXPECT_TRUE(TryParseInt64("638400000000000000", value));
    EXPECT_EQ(value, 638'400'000'000'000'000);
    EXPECT_TRUE(TryParseInt64("9223372036854775807", value));
    EXPECT_EQ(value, INT64_MAX);
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", value));
    EXPECT_EQ(value, INT64_MIN);
    EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
    // The value was INT64_MIN before the failed call, so 0 must come from that call.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(TryParseInt64("not a number", value));
}

TEST(NumberText, FormatsAndReadsBack) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-42), "-42");
    // The smallest value has no positive counterpart, so a formatter that simply negated it would
    // overflow.
    EXPECT_EQ(FormatInt(INT32_MIN), "-2147483648");
    EXPECT_EQ(FormatInt64(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatInt64(638'400'000'000'000'000), "638400000000000000");
    int64_t back = 0;
    EXPECT_TRUE(TryParseInt64(FormatInt64(INT64_MAX), back));
    EXPECT_EQ(back, INT64_MAX);
}

}  // namespace
}  // namespace ph
