/*
 * Renders small recipes to samples and measures the result instead of comparing it with stored
 * audio. Peak gives the loudness of a stretch and Pitch estimates its frequency, and together they
 * check length, level, sweeps, gaps, noise and harmonics. The envelope function is tested directly
 * at chosen times.
 */
#include "platform/audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ph {
namespace {

constexpr int kRate = 48000;

SoundNote Note(Waveform wave, float frequency, float duration, float start = 0) {
    SoundNote n;
    n.wave = wave;
    n.frequency = frequency;
    n.duration = duration;
    n.start = start;
    return n;
}

// Covers [from, to), with the end cut to the size of the sound, so the defaults take in all of it.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Upward zero crossings per second over [from, to): the pitch of a plain wave.
double Pitch(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * double(kRate) / double(to - from);
}

TEST(SynthesizerTest, LengthIsTheLastNoteEndUnlessTheSoundSaysOtherwise) {
    SoundRecipe r;
    r.notes = {Note(Waveform::Sine, 440, 0.1f), Note(Waveform::Sine, 660, 0.2f, 0.15f)};
    // The second note ends at 0.15 + 0.2 = 0.35 s, which makes 16800 samples.
    EXPECT_EQ(Synthesize(r, kRate).size(), size_t(0.35 * kRate));
    // A set duration wins even though it cuts the second note short: 12000 samples.
    r.duration = 0.25f;
    EXPECT_EQ(Synthesize(r, kRate).size(), size_t(0.25 * kRate));
}

TEST(SynthesizerTest, EveryWaveSoundsAtItsFrequencyWithinTheVolume) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SCOPED_TRACE(WaveformName(w));
        SoundRecipe r;
        r.volume = 0.5f;
        r.notes = {Note(w, 500, 0.5f)};
        r.notes[0].envelope.sustain = 1;  // steady level, so the wave itself is measured
        auto s = Synthesize(r, kRate);
        EXPECT_NEAR(Pitch(s, 0, s.size()), 500, 4);
        EXPECT_LE(Peak(s), 0.5f + 1e-6f);
        EXPECT_GT(Peak(s), 0.4f);
    }
}

TEST(SynthesizerTest, SweepGlidesFromStartToEndFrequency) {
    SoundRecipe r;
    r.notes = {Note(Waveform::Sine, 400, 1)};
    r.notes[0].sweepTo = 1600;
    r.notes[0].envelope.sustain = 1;
    auto s = Synthesize(r, kRate);
    // The sweep is exponential: the frequency grows fourfold over the second. The window's middle
    // is at 0.025 s, where it is 400 × 4^0.025, about 414 Hz. A window of 1/20 s counts crossings
    // in steps of 20 Hz, hence the wide tolerance.
    EXPECT_NEAR(Pitch(s, 0, kRate / 20), 400 * std::pow(4.0, 0.025), 25);
    EXPECT_NEAR(Pitch(s, kRate - kRate / 20, kRate), 1600 * std::pow(4.0, -0.025), 45);
}

TEST(SynthesizerTest, ArpeggioNotesStartAtTheirTimes) {
    SoundRecipe r;
    r.notes = {Note(Waveform::Triangle, 523.25f, 0.1f),
               Note(Waveform::Triangle, 659.25f, 0.1f, 0.2f)};
    auto s = Synthesize(r, kRate);
    EXPECT_GT(Peak(s, 0, kRate / 10), 0.3f);
    // Starts one sample late to allow for rounding at the end of the first note.
    EXPECT_EQ(Peak(s, kRate / 10 + 1, kRate / 5), 0.0f);  // the gap between the notes is silent
    EXPECT_GT(Peak(s, kRate / 5, s.size()), 0.3f);
}

TEST(SynthesizerTest, LoudLayersAreScaledDownTogether) {
    SoundRecipe r;
    r.notes = {Note(Waveform::Square, 200, 0.2f), Note(Waveform::Square, 200, 0.2f),
               Note(Waveform::Square, 200, 0.2f)};
    auto s = Synthesize(r, kRate);
    // Three equal square waves add up to far more than full scale. A peak between 0.9 and 1 shows
    // the mix was brought down to fit.
    EXPECT_LE(Peak(s), 1.0f);
    EXPECT_GT(Peak(s), 0.9f);
}

TEST(SynthesizerTest, NoiseIsTheSameEveryRunAndChangesWithTheSeed) {
    SoundRecipe r;
    r.notes = {Note(Waveform::Noise, 8000, 0.1f)};
    auto a = Synthesize(r, kRate);
    EXPECT_EQ(a, Synthesize(r, kRate));
    EXPECT_GT(Peak(a), 0.3f);
    r.seed = 2;
    EXPECT_NE(a, Synthesize(r, kRate));
}

TEST(SynthesizerTest, PartialsAboveHalfTheRateAreLeftOut) {
    SoundRecipe r;
    r.notes = {Note(Waveform::Sine, 15000, 0.1f)};
    // The first entry is the weight of the fundamental. With that at 0 and the limit at 24000 Hz,
    // nothing may be left to hear.
    r.notes[0].partials = {0, 1};  // only the second harmonic, at 30 kHz
    EXPECT_EQ(Peak(Synthesize(r, kRate)), 0.0f);
}

TEST(SynthesizerTest, EnvelopeShapesTheNote) {
    Envelope pluck;  // attack 5 ms, decay over the rest
    pluck.attack = 0.01f;
    EXPECT_FLOAT_EQ(EnvelopeLevel(pluck, 0, 1), 0);
    EXPECT_FLOAT_EQ(EnvelopeLevel(pluck, 0.005f, 1), 0.5f);
    EXPECT_FLOAT_EQ(EnvelopeLevel(pluck, 0.01f, 1), 1);
    // A straight fall would still be near 0.5 here, so the decay must drop faster at first.
    EXPECT_LT(EnvelopeLevel(pluck, 0.5f, 1), 0.3f);
    EXPECT_NEAR(EnvelopeLevel(pluck, 0.999f, 1), 0, 1e-5f);

    Envelope adsr;
    adsr.attack = 0.1f;
    adsr.decay = 0.1f;
    adsr.sustain = 0.6f;
    adsr.release = 0.2f;
    EXPECT_FLOAT_EQ(EnvelopeLevel(adsr, 0.2f, 1), 0.6f);
    EXPECT_FLOAT_EQ(EnvelopeLevel(adsr, 0.8f, 1), 0.6f);
    // The release starts at 1 - 0.2 = 0.8 s from level 0.6. Halfway through, the level is a
    // quarter of that, 0.6 × 0.5², and not half.
    EXPECT_NEAR(EnvelopeLevel(adsr, 0.9f, 1), 0.15f, 1e-5f);
    EXPECT_NEAR(EnvelopeLevel(adsr, 1, 1), 0, 1e-5f);
}

}  // namespace
}  // namespace ph
