#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ph {
namespace {

// A short fade at every note's end, so a note cut while loud does not click.
constexpr float kDeclickSeconds = 0.003f;

// xorshift32: cheap, and seeded per note so layers of noise do not repeat each other.
struct NoiseSource {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
};

// Smooths the jump of a square or saw wave over one sample, which keeps high notes from
// aliasing into harsh whistles.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// One period of `wave` at phase `p` in [0, 1); `dt` is the phase step per sample.
double Oscillator(Waveform wave, double p, double dt) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi * p);
        case Waveform::Square: {
            double half = p + 0.5 - std::floor(p + 0.5);
            return (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(half, dt);
        }
        case Waveform::Triangle: {
            double q = p + 0.25 - std::floor(p + 0.25);
            return 1 - 4 * std::abs(q - 0.5);
        }
        case Waveform::Saw:
            return 2 * p - 1 - PolyBlep(p, dt);
        case Waveform::Noise:
            break;
    }
    return 0;
}

void RenderNote(const SoundNote& note, uint32_t seed, std::vector<float>& out, int sampleRate) {
    const double sr = sampleRate;
    const size_t first = static_cast<size_t>(std::lround(note.start * sr));
    const size_t length = static_cast<size_t>(std::lround(note.duration * sr));
    if (length == 0 || first >= out.size()) return;
    const size_t count = std::min(length, out.size() - first);

    const double f0 = note.frequency;
    const double f1 = note.sweepTo.value_or(note.frequency);
    const double glide = std::pow(f1 / f0, 1.0 / static_cast<double>(length));

    std::vector<float> partials = note.partials.empty() ? std::vector<float>{1.0f} : note.partials;
    float total = 0;
    for (float a : partials)
        total += a;
    if (total <= 0) return;

    NoiseSource noise{seed ? seed : 1u};
    float held = noise.Next(), next = noise.Next();
    double phase = 0, freq = f0;
    for (size_t i = 0; i < count; ++i) {
        const double dt = freq / sr;
        double s = 0;
        if (note.wave == Waveform::Noise) {
            s = held + (next - held) * phase;
        } else {
            for (size_t k = 0; k < partials.size(); ++k) {
                const double h = static_cast<double>(k + 1);
                if (freq * h >= sr * 0.5) break;
                const double p = phase * h - std::floor(phase * h);
                s += partials[k] * Oscillator(note.wave, p, dt * h);
            }
            s /= total;
        }
        const float t = static_cast<float>(static_cast<double>(i) / sr);
        const float tail = std::min(1.0f, (note.duration - t) / kDeclickSeconds);
        out[first + i] += static_cast<float>(s) * note.volume *
                          EnvelopeLevel(note.envelope, t, note.duration) * std::max(tail, 0.0f);

        phase += dt;
        while (phase >= 1) {
            phase -= 1;
            held = next;
            next = noise.Next();
        }
        freq *= glide;
    }
}

}  // namespace

float EnvelopeLevel(const Envelope& e, float t, float duration) {
    const float a = e.attack, r = e.release, s = e.sustain;
    const float d = e.decay.value_or(std::max(0.0f, duration - a - r));
    auto beforeRelease = [&](float x) {
        if (x < a) return x / a;
        x -= a;
        if (x < d) {
            float k = 1 - x / d;
            return s + (1 - s) * k * k;
        }
        return s;
    };
    const float releaseStart = duration - r;
    if (r > 0 && t >= releaseStart) {
        float k = 1 - std::min((t - releaseStart) / r, 1.0f);
        return beforeRelease(releaseStart) * k * k;
    }
    return beforeRelease(t);
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    float end = 0;
    for (const SoundNote& n : recipe.notes)
        end = std::max(end, n.start + n.duration);
    const float seconds = recipe.duration.value_or(end);
    std::vector<float> out(
        static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f);

    for (size_t i = 0; i < recipe.notes.size(); ++i) {
        uint32_t seed = (recipe.seed + static_cast<uint32_t>(i)) * 2654435761u;
        RenderNote(recipe.notes[i], seed ^ (seed >> 16), out, sampleRate);
    }

    // Loud layers are scaled down together rather than clipped, then the sound's volume applies.
    float peak = 0;
    for (float v : out)
        peak = std::max(peak, std::abs(v));
    const float gain = recipe.volume / std::max(peak, 1.0f);
    for (float& v : out)
        v *= gain;

    // A clip that ends mid-note (a set duration) fades over its last few milliseconds.
    const size_t fade =
        std::min(out.size(), static_cast<size_t>(kDeclickSeconds * static_cast<float>(sampleRate)));
    for (size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return out;
}

}  // namespace ph
