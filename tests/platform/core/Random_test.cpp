/*
 * Checks that the random source keeps its bounds, reaches its whole range and repeats for a given
 * seed, then checks rounding and approximate equality in the math helpers. Random is one shared
 * generator behind static calls, so both of its tests seed it before drawing.
 */
#include "EngineFixture.h"

#include <set>

namespace ph::test {
namespace {

TEST(RandomTest, RangesFollowTheGameRules) {
    Random::InitState(42);
    std::set<int> ints;
    float lo = 1, hi = 0;
    // Enough draws to come within 0.001 of both ends of value(): the chance of missing one end is
    // 0.999 to the power 20000, about e^-20.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ints.insert(v);
        float f = Random::Range(1.2f, 1.5f);
        ASSERT_GE(f, 1.2f);
        ASSERT_LE(f, 1.5f);
        lo = std::min(lo, Random::value());
        hi = std::max(hi, Random::value());
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-5f);
    }
    EXPECT_EQ(ints.size(), 6u);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // An empty integer range gives back its bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(5, 2);  // reversed: (2, 5]
        EXPECT_GT(v, 2);
        EXPECT_LE(v, 5);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(7);
    std::vector<uint32_t> a, b;
    for (int i = 0; i < 10; ++i)
        a.push_back(Random::NextUInt());
    Random::InitState(7);
    for (int i = 0; i < 10; ++i)
        b.push_back(Random::NextUInt());
    EXPECT_EQ(a, b);
}

TEST(MathTest, RoundedDistancesAndApproximateEquality) {
    // Ties go to the even neighbour, so 0.5 goes down and 1.5 goes up.
    EXPECT_EQ(math::RoundHalfEven(0.5), 0.0);
    EXPECT_EQ(math::RoundHalfEven(1.5), 2.0);
    EXPECT_EQ(math::RoundHalfEven(141.4213), 141.0);
    EXPECT_TRUE(math::Approximately(1.41f, 141.0f / 100.0f));
    EXPECT_FALSE(math::Approximately(1.41f, 1.42f));
    EXPECT_TRUE(math::Approximately(0.0f, 0.0f));
}

}  // namespace
}  // namespace ph::test
