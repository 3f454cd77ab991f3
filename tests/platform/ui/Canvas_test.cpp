/*
 * Checks how a canvas turns the screen size into one scale factor and what follows from it. The
 * first two tests feed tables of sizes to the static Canvas::ScaleFor, so they need no objects.
 * The others build live canvases, change the screen with Screen::SetSize and then read scale,
 * position, rectangles or hits back. They cover a bad reference resolution, a canvas under a moved
 * and scaled parent, and a canvas nested in another one.
 */
#include <cmath>

#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

using CanvasTest = UiTest;

TEST(CanvasScale, BlendsWidthAndHeightGeometrically) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    const Vector2 ref(1080, 1920);
    // The blend multiplies powers of the two ratios, so opposite changes cancel: 2160x960 gives 2
    // and 0.5, and at match 0.5 the result is sqrt(2 * 0.5) = 1, where a plain average would give
    // 1.25.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{1080, 1920}, 1.0f, 1.0f},
        {{540, 960}, 0.5f, 0.5f},
        {{1440, 2560}, 0.0f, 1440.0f / 1080},
        {{1080, 2340}, 0.0f, 1.0f},                       // a taller phone, matched on width
        {{1080, 2340}, 1.0f, 2340.0f / 1920},             // ... and on height
        {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920)},  // halfway in log space
        {{1080, 2340}, 7.0f, 2340.0f / 1920},             // the match is clamped to 0..1
        {{2160, 960}, 0.5f, 1.0f},                        // x2 and x0.5 cancel out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, ref, c.match), c.expected, 1e-5f);
    }
}

// Expand keeps the whole reference rectangle on screen: the smaller of the two ratios wins.
TEST(CanvasScale, ExpandKeepsTheReferenceRectangleOnScreen) {
    const Vector2 ref(1080, 1920);
    struct Case {
        Vector2 screen;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f},          // 9:16, as authored
        {{1080, 2340}, 1.0f},          // 9:19.5: width decides, the canvas grows taller
        {{540, 1260}, 0.5f},           // 9:21 at half size
        {{1440, 1920}, 1.0f},          // 3:4: height decides, the canvas grows wider
        {{720, 960}, 0.5f},            // 3:4 at half size
        {{2160, 960}, 960.0f / 1920},  // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // The match of 0.7 must have no effect in Expand mode. For 1440x1920 the ratios are 1.333
        // and 1; blending them at 0.7 would give about 1.09 instead of the expected 1.
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, ref, 0.7f, ScreenMatchMode::Expand), c.expected,
                    1e-5f);
    }
}

TEST_F(CanvasTest, BadReferenceResolutionIsReportedAndDrawsAtScaleOne) {
    GameObject* go = GameObject::Create("Broken");
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->referenceResolution = Vector2(0, 1920);
    Screen::SetSize(540, 960);
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);

    Log::Clear();
    GameObject* bad = GameObject::Create("Broken2");
    // Kept inactive until the bad height is set, so that activation meets the finished value.
    // Exactly one log line may come out of it.
    bad->SetActive(false);
    bad->AddComponent<Canvas>()->referenceResolution = Vector2(1080, -1);
    bad->SetActive(true);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("referenceResolution must be positive"), std::string::npos);
}

// The parent's offset and its scale of 2 must not show: the canvas sits at the screen's centre,
// (360, 640), with a world scale of 1280 / 1920 = 0.667.
TEST_F(CanvasTest, StandsOverTheScreenWhateverItsParent) {
    GameObject* holder = GameObject::Create("GameManager");
    holder->transform().localPosition = Vector3(3, -2, 7);
    holder->transform().localScale = Vector3(2);
    GameObject* canvasObj = GameObject::Create("Canvas", &holder->transform());
    canvasObj->AddComponent<RectTransform>();
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 1;
    Screen::SetSize(720, 1280);
    SyncAllCanvases();

    float s = 1280.0f / 1920;
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-6f);
    Vector3 p = canvasObj->transform().position();
    EXPECT_NEAR(p.x, 360, 1e-3f);
    EXPECT_NEAR(p.y, 640, 1e-3f);
    EXPECT_NEAR(canvasObj->transform().lossyScale().x, s, 1e-6f);
    EXPECT_NEAR(canvas->size().y, 1920, 1e-3f);
    ExpectRect(canvasObj->GetComponent<RectTransform>()->GetScreenRect(), 0, 0, 720, 1280);
}

TEST_F(CanvasTest, ANestedCanvasIsALayoutNodeOfItsRoot) {
    GameObject* root = MakeCanvas("Root", 3);
    auto* panel = MakeAt("Panel", root, {100, 200, 400, 400});
    auto* inner = panel->gameObject().AddComponent<Canvas>();
    inner->sortingOrder = -50;  // only root canvases sort
    // Used by mistake, this reference would give a scale of at least 54 on a 540 wide screen. The
    // expected 0.5 is the root's own 540 / 1080.
    inner->referenceResolution = Vector2(10, 10);
    MakeAt<Image>("Icon", &panel->gameObject(), {0, 0, 100, 100});
    Screen::SetSize(540, 960);

    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(&inner->rootCanvas(), root->GetComponent<Canvas>());
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 0.5f);
    ExpectRect(panel->GetScreenRect(), 50, 100, 200, 200);
    // The icon covers 50..100 by 100..150 in pixels, so this point is on it. The panel has no
    // graphic, which leaves one hit, and that hit carries the root's order 3 rather than -50.
    auto hits = RaycastUi({60, 110});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].sortingOrder, 3);

    inner->enabled = false;  // a switched-off nested canvas hides what it holds
    EXPECT_TRUE(RaycastUi({60, 110}).empty());
}

}  // namespace
}  // namespace ph::test
