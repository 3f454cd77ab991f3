// A selection as a player sees it on the game's white tiles: the tinted cells of the start's
// lines and the guide line must stand out from an untinted tile by a contrast ratio of at least
// 3:1, by the relative luminance of the web's accessibility guidelines, measured on the picture
// the real content draws.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "PixelTest.h"
#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "game/board/GridManager.h"

namespace ph::test {
namespace {

// Relative luminance of an sRGB colour.
float Luminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Vector3 TileTop(const std::string& cell) {
    GameObject* go = FindScenarioObject(cell);
    EXPECT_NE(go, nullptr) << cell;
    return go ? go->transform().position() + Vector3(0, 0.1f, 0) : Vector3(0, 0, 0);
}

class SelectionContrastTest : public GameContentTest {
  protected:
    // The mean colour of the pixels within `half` of where a world point shows.
    static Color Patch(const Picture& picture, const Vector3& world, int half) {
        Vector2 p = OnScreen(world);
        Color sum{0, 0, 0, 0};
        int n = 0;
        for (int y = int(p.y) - half; y <= int(p.y) + half; ++y)
            for (int x = int(p.x) - half; x <= int(p.x) + half; ++x, ++n) {
                Color c = picture.At(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
        return {sum.r / float(n), sum.g / float(n), sum.b / float(n), 1};
    }
};

TEST_F(SelectionContrastTest, TintedCellsAndTheGuideLineStandOutFromWhiteTiles) {
    // A red start dragged onto the red two cells along its row: the row, the column and the
    // diagonal from it are tinted, the guide line runs above the row.
    std::ostringstream out, err;
    Scenario s(out, err);
    ASSERT_EQ(s.Run("pref-set Tips int 0\n"
                    "family VariousObjects set=1\n"
                    "session camSize=3\n"
                    "R . R\n"
                    ". . .\n"
                    ". . .\n"
                    "end\n"
                    "load Level01\n"
                    "frames 20\n"
                    "down r0c0\n"
                    "drag r0c2\n"
                    "frames 3\n",
                    "contrast.scn"),
              Scenario::kPassed)
        << err.str();
    Picture picture = LastPicture();
    picture.Dump("selection-contrast");

    // Empty cells off the start's lines, and on them (not under the line).
    const Color white = Patch(picture, TileTop("r1c2"), 3);
    EXPECT_GT(Luminance(white), 0.7f) << "the untinted tile is the light one";
    EXPECT_LT(ContrastRatio(white, Patch(picture, TileTop("r2c1"), 3)), 1.1f)
        << "untinted tiles look alike";
    for (const char* tinted : {"r1c0", "r2c0", "r1c1", "r2c2"}) {
        SCOPED_TRACE(tinted);
        EXPECT_GE(ContrastRatio(white, Patch(picture, TileTop(tinted), 3)), 3.0f);
    }
    // The guide line, halfway along, where the board draws it above the cells.
    GameObject* board = FindScenarioObject("Board");
    ASSERT_NE(board, nullptr);
    const Vector3 offset = board->GetComponent<GridManager>()->drawLineOffset;
    const Vector3 mid = (TileTop("r0c0") + TileTop("r0c1")) * 0.5f - Vector3(0, 0.1f, 0) + offset;
    EXPECT_GE(ContrastRatio(white, Patch(picture, mid, 2)), 3.0f);
}

}  // namespace
}  // namespace ph::test
