// Every sound the game ships loads cleanly and sounds like a short, soft effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/AudioClip.h"

namespace ph {
namespace {

// The directory macro is a string literal that joins with the file name at compile time. Passing
// false to the parser turns off exceptions: bad or missing content gives a discarded value, which
// callers must test for before using it.
Json ReadSounds() {
    std::ifstream in(PAIRHOP_CONTENT_DIR "/sounds.json");
    EXPECT_TRUE(in) << "cannot open " PAIRHOP_CONTENT_DIR "/sounds.json";
    return Json::parse(in, nullptr, false);
}

TEST(SoundsContentTest, EveryClipLoadsShortAndSoft) {
    Json file = ReadSounds();
    ASSERT_FALSE(file.is_discarded());
    ASSERT_TRUE(file.contains("sound"));
    ASSERT_EQ(file.size(), 1u) << "a sound file holds only the kind \"sound\"";
    for (const auto& [name, definition] : file["sound"].items()) {
        SCOPED_TRACE(name);
        PlainLoadContext ctx;
        ctx.file = "content/sounds.json";
        // Both objects stay alive until the end of the loop body, so the path to the entry is in
        // place while Load reports faults.
        PathStep kind(ctx, "sound"), entry(ctx, name);
        auto clip = std::dynamic_pointer_cast<AudioClip>(AudioClip::Load(name, definition, ctx));
        for (const auto& e : ctx.errors())
            ADD_FAILURE() << e;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GE(clip->length(), 0.03f);
        EXPECT_LE(clip->length(), 1.5f);
        float peak = 0;
        for (float v : clip->data())
            peak = std::max(peak, std::abs(v));
        // The lower bound catches a clip that is nearly silent, the upper one keeps it below full
        // scale.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 0.8f);
    }
}

TEST(SoundsContentTest, HoldsEverySoundTheGamePlays) {
    Json file = ReadSounds();
    ASSERT_FALSE(file.is_discarded());
    // If "sound" were missing, operator[] would add a null there, contains would be false, and
    // each name would be reported.
    for (const char* name :
         {"tap", "match", "magichat", "key", "breakbox", "gameover", "win_1", "win_2", "bomb"})
        EXPECT_TRUE(file["sound"].contains(name)) << name;
}

}  // namespace
}  // namespace ph
