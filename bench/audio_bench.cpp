// What the audio callback costs: one 512-frame stereo block with many voices sounding.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Core.h"

namespace {

void BM_MixBlock(benchmark::State& state) {
    using namespace ph;
    Engine::Get().Reset();
    // The mixer is shared by every run in this program, so the flag is put back at the end.
    AudioMixer::Get().SetDeviceDriven(true);
    // A low constant level keeps the sum small: even 64 voices at full level reach 64 * 0.01 =
    // 0.64, under 1.
    auto clip = AudioClip::Create("hum", std::vector<float>(AudioClip::kSampleRate, 0.01f));
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->pitch = 1.05f;  // pitched, so every sample is interpolated
    source->Play();
    // Counts from 1 because the looping source is itself a voice: Arg(16) adds 15 one-shots.
    for (int64_t i = 1; i < state.range(0); ++i)
        source->PlayOneShot(clip, 0.5f);
    std::vector<float> block(512 * 2);
    for (auto _ : state) {
        AudioMixer::Get().Mix(block.data(), 512, 2, 48000);
        // One-shots end after a second of audio; restart them so the voice count holds.
        if (AudioMixer::Get().voiceCount() < state.range(0)) {
            state.PauseTiming();
            AudioMixer::Get().Sync();
            // Ends only when voiceCount() reaches the argument, so PlayOneShot has to raise the
            // count at once.
            while (AudioMixer::Get().voiceCount() < state.range(0))
                source->PlayOneShot(clip, 0.5f);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(block.data());
    }
    // Items are sample frames, not blocks: at 48000 Hz a block of 512 lasts about 10.7 ms, the
    // time a callback has to fill it.
    state.SetItemsProcessed(state.iterations() * 512);
    AudioMixer::Get().SetDeviceDriven(false);
    Engine::Get().Reset();
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(16)->Arg(64);

void BM_SynthesizeJingle(benchmark::State& state) {
    using namespace ph;
    SoundRecipe recipe;
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        SoundNote n;
        n.wave = Waveform::Triangle;
        n.frequency = notes[i];
        // The notes overlap: the fourth starts at 0.24 s, before the first has run its 0.3 s.
        n.start = 0.08f * float(i);
        n.duration = 0.3f;
        n.partials = {1, 0.3f, 0.1f};
        recipe.notes.push_back(n);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Synthesize(recipe, AudioClip::kSampleRate));
}
BENCHMARK(BM_SynthesizeJingle);

}  // namespace
BENCHMARK_MAIN();
