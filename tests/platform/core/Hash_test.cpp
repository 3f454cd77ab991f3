// The one hash: the library's own values (so a digest printed by one build can be compared with
// another's), pieces hashing as their bytes together, and lists kept apart by their counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Hash.h"

namespace ph {
namespace {

TEST(HashTest, IsTheLibrarysHashAndPiecesHashAsTheirBytesTogether) {
    // XXH3's published value for no input: a different hash or seed would move every digest.
    EXPECT_EQ(HashBytes(nullptr, 0), 0x2D06800538D394C2ull);
    EXPECT_EQ(Hasher().Value(), HashBytes(nullptr, 0));

    // Long enough to cross the streaming state's inner buffer several times.
    std::string text;
    for (int i = 0; i < 700; ++i)
        text += std::to_string(i * 7919) + ",";
    Hasher pieces;
    for (size_t at = 0; at < text.size(); at += 37)
        pieces.Bytes(text.data() + at, std::min<size_t>(37, text.size() - at));
    EXPECT_EQ(pieces.Value(), HashText(text));

    const uint64_t a = 0x0123456789abcdefull;
    const int b = -5;
    const float c = 0.25f;
    EXPECT_EQ(Hasher().Add(a).Add(b).Add(c).Value(), HashOf(a, b, c));
    EXPECT_NE(HashOf(a, b, c), HashOf(a, b, 0.5f));
}

TEST(HashTest, ListsThatTradeItemsHashApart) {
    const std::vector<int> one{1}, oneTwo{1, 2}, two{2}, none;
    EXPECT_NE(Hasher().List(oneTwo).List(none).Value(), Hasher().List(one).List(two).Value());
    EXPECT_NE(Hasher().List(none).List(oneTwo).Value(), Hasher().List(oneTwo).List(none).Value());
}

}  // namespace
}  // namespace ph
