// The money in the top bar as drawn: every total a player can hold, up to the largest (the totals
// stop at the int maximum), is written inside the pill's amount box, clear of the coin.
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

class MoneyPillTest : public GameContentTest, public ::testing::WithParamInterface<const char*> {};

// The amount's ink: the text colour, with the anti-aliased rim of its strokes.
const Color kAmountInk{0.23f, 0.29f, 0.35f, 1};

Rect Grown(const Rect& r, float grow) {
    return {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
}

// The rectangle a UI object draws in, in pixels.
Rect ScreenRect(const std::string& path) {
    GameObject* go = FindScenarioObject(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    return go->GetComponent<Graphic>()->GetScreenRect();
}

float InkIn(const Picture& pic, const Rect& r) {
    return pic.ShareExact(int(r.x), int(r.y), int(r.width), int(r.height), kAmountInk, 0.25f);
}

TEST_P(MoneyPillTest, TheAmountStaysInsideItsBoxClearOfTheCoin) {
    const std::string money = GetParam();
    for (const char* scene : {"Level01", "Home"}) {
        std::ostringstream out, err;
        Scenario s(out, err);
        ASSERT_EQ(s.Run("pref-set currentMoney int " + money + "\nload " + scene + "\nframes 5\n",
                        "money.scn"),
                  Scenario::kPassed)
            << err.str();
        Picture pic = LastPicture();
        pic.Dump(std::string("money-") + scene + "-" + money);
        ASSERT_EQ(FindScenarioObject("Canvas/Money/Amount")->GetComponent<Text>()->text, money);
        const Rect pill = ScreenRect("Canvas/Money"), coin = ScreenRect("Canvas/Money/Coin");
        const Rect box = Grown(ScreenRect("Canvas/Money/Amount"), 1);
        EXPECT_GT(InkIn(pic, box), 0.03f) << scene << ": the amount is drawn";
        // A gap of 10 canvas units (the coin is 80 wide) keeps the figure from touching the coin.
        const float gap = 10 * coin.width / 80;
        EXPECT_EQ(InkIn(pic, Grown(coin, gap)), 0.0f) << scene << ": ink over or against the coin";
        // Nothing of it spills past the box towards the coin or past the pill's right end.
        const float coinRight = coin.x + coin.width;
        EXPECT_EQ(InkIn(pic, {coinRight, box.y, box.x - coinRight, box.height}), 0.0f) << scene;
        const float boxRight = box.x + box.width;
        EXPECT_EQ(InkIn(pic, {boxRight, box.y, pill.x + pill.width + 20 - boxRight, box.height}),
                  0.0f)
            << scene;
    }
}

// Five digits, as a player who has played a while holds, and the largest total there is.
INSTANTIATE_TEST_SUITE_P(Totals, MoneyPillTest, ::testing::Values("27850", "2147483647"));

}  // namespace
}  // namespace ph::test
