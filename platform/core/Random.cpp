#include "platform/core/Random.h"

#include <chrono>
#include <cmath>

namespace ph {
namespace {
// xoshiro128** with a splitmix32 seed expansion.
struct State {
    uint32_t s[4];
};

uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

State Seeded(uint32_t seed) {
    State st;
    for (uint32_t& v : st.s)
        v = SplitMix(seed);
    // An all-zero state would yield zeros forever, since each step only shifts, rotates and xors
    // it.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
    return st;
}

State& Generator() {
    static State st =
        Seeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return st;
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// [0, 1) with 24 bits.
float Unit() {
    return static_cast<float>(Random::NextUInt() >> 8) * (1.0f / 16777216.0f);
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Generator() = Seeded(seed);
}

uint32_t Random::NextUInt() {
    uint32_t* s = Generator().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Reversed bounds count down from min: the result lies in (max, min].
    bool reversed = maxExclusive < minInclusive;
    // Widening to 64 bits keeps even the full int range from overflowing.
    uint64_t span = reversed ? uint64_t(int64_t(minInclusive) - maxExclusive)
                             : uint64_t(int64_t(maxExclusive) - minInclusive);
    // Scales a 32-bit draw to 0..span-1: with span 10, a draw of 0x80000000 gives 5. Range(5, 2)
    // has span 3 and returns 5, 4 or 3.
    uint64_t k = (uint64_t(NextUInt()) * span) >> 32;
    return reversed ? int(int64_t(minInclusive) - int64_t(k))
                    : int(int64_t(minInclusive) + int64_t(k));
}

float Random::value() {
    // Scaling by the largest 24-bit value, not by 2^24 as Unit does, lets the result reach 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

// The coordinates of a random point are drawn one statement each, last coordinate first (the
// order the desktop build's compiler gave them when they were the arguments of one call, so seeded
// runs keep their old draws): the arguments of one call are evaluated in whatever order a
// compiler picks, and every build must draw alike for the same seed.
Vector3 Random::insideUnitSphere() {
    while (true) {
        const float z = Unit() * 2 - 1;
        const float y = Unit() * 2 - 1;
        const float x = Unit() * 2 - 1;
        Vector3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float len = glm::length(p);
        // Points too near the centre are drawn again, because their length is too small to divide
        // by.
        if (len > 1e-4f) return p / len;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        const float y = Unit() * 2 - 1;
        const float x = Unit() * 2 - 1;
        Vector2 p(x, y);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Quaternion Random::rotation() {
    // Uniform over rotations: three uniforms mapped onto the unit 3-sphere.
    float u1 = Unit(), u2 = Unit() * 6.2831853f, u3 = Unit() * 6.2831853f;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(
        Quaternion(b * math::Cos(u3), a * math::Sin(u2), a * math::Cos(u2), b * math::Sin(u3)));
}

}  // namespace ph
