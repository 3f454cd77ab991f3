// The HUD strip of the shared level template: one picture per session, laid out around the
// strip's middle, the rest hidden; a level longer than the HUD's pictures is reported and plays.
#include "game/ui/LevelSesssionUIControl.h"
#include "game/flow/LevelManager.h"
#include "platform/ui/Image.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using HudTest = LevelTest;

std::string Sessions(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "session camSize=5\nR R\nend\n";
    return text;
}

TEST_F(HudTest, ShowsOnePictureForEachSessionAroundTheMiddle) {
    for (int count : {1, 2, 5, 8}) {
        SCOPED_TRACE(count);
        Script(Sessions(count) + "load Level01\nframes 1\n");
        auto* hud = FindObjectOfType<LevelSesssionUIControl>();
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(hud->sessionImage.size(), 8u);
        float sum = 0;
        for (int i = 0; i < 8; ++i) {
            Image& picture = *hud->sessionImage[size_t(i)];
            EXPECT_EQ(picture.gameObject().activeSelf(), i < count) << i;
            if (i < count) sum += picture.transform().position().x;
            if (i > 0 && i < count) {
                float previous = hud->sessionImage[size_t(i) - 1]->transform().position().x;
                EXPECT_NEAR(picture.transform().position().x - previous, 100, 1e-3f);
            }
        }
        EXPECT_NEAR(sum / float(count), 540, 1e-3f);  // centred on the 1080-wide screen
    }
}

TEST_F(HudTest, ALevelLongerThanTheHudIsReportedAndPlays) {
    Script(Sessions(9) + "load Level01\nframes 1\n");
    bool warned = false;
    for (const auto& l : Log::Lines())
        warned |= l.text == "The level has 9 sessions but its HUD only 8 session pictures";
    EXPECT_TRUE(warned);
    auto* hud = FindObjectOfType<LevelSesssionUIControl>();
    for (const auto& picture : hud->sessionImage)
        EXPECT_TRUE(picture->gameObject().activeSelf());
    // Session 9 has no picture: the marker stays where it was and nothing breaks.
    Vector3 marker = hud->startPpl->transform().position();
    hud->SetSession(9, 2, false);
    EXPECT_TRUE(Near(hud->startPpl->transform().position(), marker));
    for (const auto& picture : hud->sessionImage)
        EXPECT_EQ(picture->sprite, hud->sessionPassedSprite);
}

}  // namespace
}  // namespace ph::test
