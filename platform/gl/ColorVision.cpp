/*
 * Turns 8-bit sRGB pixels into linear light, takes weighted sums of the channels there, and
 * encodes the results back to sRGB. The simulation and the lightness measure share two lookup
 * tables, ToLinear on the way in and ToEncoded, through Encode, on the way out. Each table is
 * filled on its first use and constant afterwards.
 */
#include "platform/gl/ColorVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ph {
namespace {

using Matrix = std::array<float, 9>;  // row by row: out = M x (r, g, b), linear light

// Severity 1 of the published simulation matrices; their rows sum to 1, so white stays white.
constexpr Matrix kProtanopia = {0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                                0.099216f, -0.003882f, -0.048116f, 1.051998f};
// Read down a column to see what a primary becomes: pure red gives 0.367, 0.280 and -0.012, and
// Encode clamps the negative to 0.
constexpr Matrix kDeuteranopia = {0.367322f, 0.860646f,  -0.227968f, 0.280085f, 0.672501f,
                                  0.047413f, -0.011820f, 0.042940f,  0.968881f};
constexpr Matrix kTritanopia = {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f,
                                0.147602f, 0.004733f,  0.691367f,  0.303900f};

const std::array<float, 256>& ToLinear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            float c = float(i) / 255.0f;
            // The curve is a straight line near black: byte 10 (0.0392) is divided by 12.92, byte
            // 11 (0.0431) already takes the power.
            t[size_t(i)] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        return t;
    }();
    return table;
}

// Linear light to sRGB in 4096 steps: finer than 8 bits anywhere on the curve that matters.
constexpr int kSteps = 4096;
const std::array<float, kSteps + 1>& ToEncoded() {
    static const std::array<float, kSteps + 1> table = [] {
        std::array<float, kSteps + 1> t{};
        for (int i = 0; i <= kSteps; ++i) {
            float c = float(i) / float(kSteps);
            t[size_t(i)] = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
        }
        return t;
    }();
    return table;
}

float Encode(float linear) {
    // Clamping keeps the index within 0..4096, which is why the table has kSteps + 1 entries;
    // adding 0.5 below picks the nearest step.
    float c = std::clamp(linear, 0.0f, 1.0f) * float(kSteps);
    return ToEncoded()[size_t(c + 0.5f)];
}

const Matrix* MatrixFor(ColorVision vision) {
    switch (vision) {
        case ColorVision::Protanopia:
            return &kProtanopia;
        case ColorVision::Deuteranopia:
            return &kDeuteranopia;
        case ColorVision::Tritanopia:
            return &kTritanopia;
        case ColorVision::Normal:
            break;
    }
    return nullptr;
}

constexpr std::array<std::pair<ColorVision, std::string_view>, 4> kNames = {{
    {ColorVision::Normal, "normal"},
    {ColorVision::Protanopia, "protanopia"},
    {ColorVision::Deuteranopia, "deuteranopia"},
    {ColorVision::Tritanopia, "tritanopia"},
}};

}  // namespace

// On false, `vision` is left as it was.
bool ColorVisionFromName(std::string_view name, ColorVision& vision) {
    for (const auto& [v, n] : kNames)
        if (n == name) {
            vision = v;
            return true;
        }
    return false;
}

std::string ColorVisionName(ColorVision vision) {
    for (const auto& [v, n] : kNames)
        if (v == vision) return std::string(n);
    return "normal";
}

std::vector<unsigned char> SimulateColorVision(const std::vector<unsigned char>& rgba,
                                               ColorVision vision) {
    const Matrix* m = MatrixFor(vision);
    if (!m) return rgba;
    const auto& lin = ToLinear();
    std::vector<unsigned char> out(rgba.size());
    // Bytes after the last whole pixel are not converted and stay 0 in the result: of 10 bytes,
    // the last two.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        float r = lin[rgba[i]], g = lin[rgba[i + 1]], b = lin[rgba[i + 2]];
        for (size_t k = 0; k < 3; ++k) {
            float v = (*m)[3 * k] * r + (*m)[3 * k + 1] * g + (*m)[3 * k + 2] * b;
            out[i + k] = static_cast<unsigned char>(Encode(v) * 255.0f + 0.5f);
        }
        out[i + 3] = rgba[i + 3];
    }
    return out;
}

std::vector<float> Lightness(const std::vector<unsigned char>& rgba) {
    const auto& lin = ToLinear();
    std::vector<float> out(rgba.size() / 4);
    for (size_t p = 0; p < out.size(); ++p) {
        const unsigned char* c = &rgba[4 * p];
        // The weights sum to 1, so white gives 1; pure green gives 0.7152 linear, about 0.86
        // encoded. Alpha plays no part.
        out[p] = Encode(0.2126f * lin[c[0]] + 0.7152f * lin[c[1]] + 0.0722f * lin[c[2]]);
    }
    return out;
}

}  // namespace ph
