// Lines of text: where the font's glyphs go, without GL.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/TextLayout.h"
#include "tests/platform/gl/FontFixture.h"

namespace ph {
namespace {

using TextTest = FontTest;

TEST_F(TextTest, LinesBreakAtNewlinesAndAtSpacesToKeepWithinTheWidth) {
    TextBlock one = LayoutText(*atlas, "Pair hop", 0, 1, TextAlignment::Left);
    EXPECT_EQ(one.lines, 1);
    EXPECT_GT(one.size.x, 60);
    // A width of 0 above means no wrapping, so `one` measures the whole line. One unit less no
    // longer fits, which forces a break at the only space.
    TextBlock wrapped = LayoutText(*atlas, "Pair hop", one.size.x - 1, 1, TextAlignment::Left);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_LT(wrapped.size.x, one.size.x);
    // Three newlines make four lines: the empty one between b and c counts too.
    EXPECT_EQ(LayoutText(*atlas, "a\nb\n\nc", 0, 1, TextAlignment::Left).lines, 4);
    // A word wider than the width stands alone rather than vanishing.
    TextBlock narrow = LayoutText(*atlas, "Pairhop", 5, 1, TextAlignment::Left);
    EXPECT_EQ(narrow.lines, 1);
    EXPECT_EQ(narrow.glyphs.size(), 7u);
    // Spaces take room but draw nothing.
    EXPECT_EQ(one.glyphs.size(), 7u);
}

TEST_F(TextTest, AlignmentLinesUpShorterLinesInsideTheBlock) {
    auto firstX = [&](TextAlignment a) {
        // The last glyph is the W, alone on the shorter line, so its left edge shows how far the
        // alignment shifted that line.
        return LayoutText(*atlas, "iiiiiiii\nW", 0, 1, a).glyphs.back().min.x;
    };
    float left = firstX(TextAlignment::Left), mid = firstX(TextAlignment::Center),
          right = firstX(TextAlignment::Right);
    EXPECT_LT(left, mid);
    EXPECT_LT(mid, right);
}

TEST_F(TextTest, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("h\xC3\xA9"), (std::vector<int>{'h', 0xE9}));
    // A three-byte sequence cut short gives one replacement for each of its two bytes, not one for
    // the whole.
    EXPECT_EQ(DecodeUtf8("\xE2\x99"), (std::vector<int>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), (std::vector<int>{0x1F600}));
}

}  // namespace
}  // namespace ph
