/*
 * Covers the two ways a clip comes about: samples handed over in code, and a recipe turned into
 * samples, either directly or through the loader registered for "sound". A definition with a fault
 * is expected to give a null clip and an entry in the load context, so both are checked.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Assets.h"

namespace ph {
namespace {

TEST(AudioClipTest, ClipMadeInCodeKnowsItsLength) {
    auto clip = AudioClip::Create("blip", std::vector<float>(12000, 0.1f));
    EXPECT_EQ(clip->name, "blip");
    EXPECT_EQ(clip->samples(), 12000);
    // 12000 samples at 48000 per second last 0.25 s.
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->channels(), 1);
}

TEST(AudioClipTest, SoundLoaderSynthesisesNamedClips) {
    RegisterAudioTypes();
    const Assets::Loader* load = Assets::LoaderFor("sound");
    ASSERT_NE(load, nullptr);
    PlainLoadContext ctx;
    auto asset = (*load)(
        "pop", Json::parse(R"({"notes": [{"wave": "sine", "frequency": 660, "duration": 0.08}]})"),
        ctx);
    auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(ctx.errors().empty());
    EXPECT_EQ(clip->name, "pop");
    // 0.08 s × 48000 Hz = 3840 samples.
    EXPECT_EQ(clip->samples(), 3840);
}

// Samples are made when first asked for, possibly by the game and the audio thread at once: every
// caller gets the one set, the recipe's.
TEST(AudioClipTest, SynthesisedClipIsMadeOnceWhoeverAsksFirst) {
    SoundRecipe recipe;
    recipe.notes.push_back({});
    recipe.notes[0].frequency = 440;
    recipe.notes[0].duration = 0.2f;
    PlainLoadContext ctx;
    auto clip = AudioClip::Synthesize("tone", recipe, ctx);
    ASSERT_NE(clip, nullptr);
    std::vector<const std::vector<float>*> seen(4);
    std::vector<std::thread> threads;
    // Each thread writes only its own element of the already sized vector, so the writes need no
    // lock. Addresses are kept rather than samples, because a second synthesis would give equal
    // values at another address.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &clip->data(); });
    for (std::thread& t : threads)
        t.join();
    for (const auto* s : seen)
        EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(*seen[0], Synthesize(recipe, AudioClip::kSampleRate));
    EXPECT_EQ(clip->samples(), int(0.2f * AudioClip::kSampleRate));
}

TEST(AudioClipTest, InvalidDefinitionGivesNoClip) {
    PlainLoadContext ctx;
    EXPECT_EQ(
        AudioClip::Load(
            "bad",
            Json::parse(R"({"notes": [{"wave": "sine", "frequency": 660, "duration": -1}]})"), ctx),
        nullptr);
    // The context is reused below and keeps its errors, so the count goes from 1 to 2.
    EXPECT_EQ(ctx.errors().size(), 1u);

    SoundRecipe empty;
    EXPECT_EQ(AudioClip::Synthesize("empty", empty, ctx), nullptr);
    EXPECT_EQ(ctx.errors().size(), 2u);
}

}  // namespace
}  // namespace ph
