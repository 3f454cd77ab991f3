#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

using RectTransformTest = UiTest;

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// Placements on a full-screen canvas, checked at the reference resolution and at screens the
// layout must adapt to.
const Layout kLayouts[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}},
    {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {40, -40}, {200, 80}},
};

struct Screenful {
    int width, height;
    float match;
    Rect expected[std::size(kLayouts)];  // screen pixels, in kLayouts order
};

const Screenful kScreens[] = {
    {1080,
     1920,
     0,
     {{440, 910, 200, 100},
      {10, 20, 100, 50},
      {970, 1850, 100, 50},
      {50, 100, 980, 1720},
      {0, 1770, 1080, 150},
      {530, 860, 200, 80}}},
    // Half the pixels: everything halves, canvas units stay.
    {540,
     960,
     0,
     {{220, 455, 100, 50},
      {5, 10, 50, 25},
      {485, 925, 50, 25},
      {25, 50, 490, 860},
      {0, 885, 540, 75},
      {265, 430, 100, 40}}},
    // A taller phone matched on width: scale 1, the canvas is 2340 units high, and what is
    // anchored to the top or stretched follows the top edge.
    {1080,
     2340,
     0,
     {{440, 1120, 200, 100},
      {10, 20, 100, 50},
      {970, 2270, 100, 50},
      {50, 100, 980, 2140},
      {0, 2190, 1080, 150},
      {530, 1070, 200, 80}}},
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleAtEveryScreenSize) {
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<RectTransform*> rts;
    for (const Layout& l : kLayouts) {
        auto* rt = GameObject::Create(l.name, &canvas->transform())->AddComponent<RectTransform>();
        rt->anchorMin = l.anchorMin;
        rt->anchorMax = l.anchorMax;
        rt->pivot = l.pivot;
        rt->anchoredPosition = l.anchoredPosition;
        rt->sizeDelta = l.sizeDelta;
        rts.push_back(rt);
    }
    for (const Screenful& s : kScreens) {
        Screen::SetSize(s.width, s.height);
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = s.match;
        float scale = canvas->GetComponent<Canvas>()->scaleFactor();
        for (size_t i = 0; i < rts.size(); ++i) {
            SCOPED_TRACE(testing::Message()
                         << kLayouts[i].name << " at " << s.width << "x" << s.height);
            Rect screen = rts[i]->GetScreenRect();
            ExpectRect(screen, s.expected[i].x, s.expected[i].y, s.expected[i].width,
                       s.expected[i].height);
            ExpectRect(rts[i]->GetCanvasRect(), screen.x / scale, screen.y / scale,
                       screen.width / scale, screen.height / scale);
            // The pivot's world position is the pixel the layout puts it at.
            Vector2 pivotPx = screen.min() + screen.size() * kLayouts[i].pivot;
            EXPECT_NEAR(rts[i]->transform().position().x, pivotPx.x, 1e-3f);
            EXPECT_NEAR(rts[i]->transform().position().y, pivotPx.y, 1e-3f);
        }
    }
}

TEST_F(RectTransformTest, RectIsRelativeToThePivotInCanvasUnits) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* rt = GameObject::Create("Bar", &canvas->transform())->AddComponent<RectTransform>();
    rt->anchorMin = Vector2(0, 0.5f);
    rt->anchorMax = Vector2(1, 0.5f);
    rt->pivot = Vector2(0.25f, 0);
    rt->sizeDelta = Vector2(-80, 60);
    Screen::SetSize(540, 960);
    ExpectRect(rt->rect(), -250, 0, 1000, 60);  // unscaled: the canvas is still 1080 units wide
}

TEST_F(RectTransformTest, NestedElementsUseTheirParentsRectangle) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* panel = MakeAt("Panel", canvas, {100, 200, 400, 300});
    panel->pivot = Vector2(0.5f, 0.5f);
    panel->anchoredPosition = Vector2(300, 350);  // same place, centre pivot
    auto* badge = MakeAt("Badge", &panel->gameObject(), {0, 0, 50, 40});
    badge->anchorMin = badge->anchorMax = badge->pivot =
        Vector2(1, 0);  // the panel's lower-right corner
    badge->anchoredPosition = Vector2(-5, 5);
    auto* fill = MakeAt("Fill", &panel->gameObject(), {0, 0, 0, 0});
    fill->anchorMax = Vector2(0.5f, 1);  // the left half, stretched
    fill->sizeDelta = Vector2(0, -20);
    fill->pivot = Vector2(0.5f, 0.5f);

    ExpectRect(panel->GetScreenRect(), 100, 200, 400, 300);
    ExpectRect(badge->GetScreenRect(), 445, 205, 50, 40);
    ExpectRect(fill->GetScreenRect(), 100, 210, 200, 280);

    // Resizing the panel drags what is anchored to its edges along.
    panel->SetSizeDelta(Vector2(600, 300));
    ExpectRect(badge->GetScreenRect(), 545, 205, 50, 40);
    ExpectRect(fill->GetScreenRect(), 0, 210, 300, 280);
}

TEST_F(RectTransformTest, TransformScaleAndRotationApply) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* panel = MakeAt("Panel", canvas, {100, 100, 400, 200});
    panel->pivot = Vector2(0.5f, 0.5f);
    panel->anchoredPosition = Vector2(300, 200);
    auto* icon = MakeAt("Icon", &panel->gameObject(), {0, 0, 100, 100});

    panel->transform().localScale = Vector3(0.5f);  // a pop-in half way, about the panel's pivot
    ExpectRect(panel->GetScreenRect(), 200, 150, 200, 100);
    ExpectRect(icon->GetScreenRect(), 200, 150, 50, 50);

    panel->transform().localScale = Vector3(-1, 1, 1);  // mirrored: same rectangle
    ExpectRect(panel->GetScreenRect(), 100, 100, 400, 200);

    panel->transform().localScale = Vector3(1);
    panel->transform().SetLocalEulerAngles(Vector3(0, 0, 90));  // quarter turn: the bounds swap
    ExpectRect(panel->GetScreenRect(), 200, 0, 200, 400);
    auto c =
        panel->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right of the rect
    EXPECT_NEAR(c[0].x, 400, 1e-3f);
    EXPECT_NEAR(c[0].y, 0, 1e-3f);
    EXPECT_NEAR(c[2].x, 200, 1e-3f);
    EXPECT_NEAR(c[2].y, 400, 1e-3f);
}

TEST_F(RectTransformTest, CornersComeInOrder) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* rt = MakeAt("Box", canvas, {10, 20, 30, 40});
    auto c = rt->GetWorldCorners();
    EXPECT_EQ(Vector2(c[0]), Vector2(10, 20));
    EXPECT_EQ(Vector2(c[1]), Vector2(10, 60));
    EXPECT_EQ(Vector2(c[2]), Vector2(40, 60));
    EXPECT_EQ(Vector2(c[3]), Vector2(40, 20));
}

TEST_F(RectTransformTest, AnchoredPositionAndTransformStayInStep) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* coin = GameObject::Create("Coin", &canvas->transform())->AddComponent<RectTransform>();
    coin->sizeDelta = Vector2(64, 64);

    // Set through the layout: the world position (pixels) is right at once.
    coin->SetAnchoredPosition(Vector2(100, -300));
    EXPECT_EQ(Vector2(coin->transform().position()), Vector2(640, 660));

    // Moved through the Transform (a coin flying to the counter): the element follows.
    coin->transform().SetPosition(Vector3(900, 1800, 0));
    ExpectRect(coin->GetScreenRect(), 868, 1768, 64, 64);
    EXPECT_NEAR(coin->anchoredPosition.x, 360, 1e-3f);
    EXPECT_NEAR(coin->anchoredPosition.y, 840, 1e-3f);

    // A later write to the field wins again, also when it only lands at the next frame's pass.
    coin->anchoredPosition = Vector2(0, 0);
    Frame();
    EXPECT_EQ(Vector2(coin->transform().position()), Vector2(540, 960));
}

TEST_F(RectTransformTest, ScreenResizeRelaysOutAtTheNextFrame) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* topRight = MakeAt("TopRight", canvas, {0, 0, 100, 100});
    topRight->anchorMin = topRight->anchorMax = topRight->pivot = Vector2(1, 1);
    topRight->anchoredPosition = Vector2(0, 0);
    Frame();
    EXPECT_EQ(Vector2(topRight->transform().position()), Vector2(1080, 1920));
    Screen::SetSize(1080, 2340);
    Frame();
    EXPECT_EQ(Vector2(topRight->transform().position()), Vector2(1080, 2340));
}

// A phone with a notch: what is marked `safeArea` stays out of the hidden edges (in screen
// pixels, whatever the canvas scale), what is not keeps the whole canvas, and a change of the
// insets takes effect at the next frame like a resize.
TEST_F(RectTransformTest, SafeAreaElementsKeepOutOfTheHiddenEdges) {
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<Canvas>()->screenMatchMode = ScreenMatchMode::Expand;
    auto* bar = MakeAt("Bar", canvas, {0, 0, 0, 150});  // stretched along the top
    bar->anchorMin = Vector2(0, 1);
    bar->anchorMax = Vector2(1, 1);
    bar->pivot = Vector2(0.5f, 1);
    bar->safeArea = true;
    auto* button = MakeAt("Button", canvas, {0, 0, 170, 170});  // bottom centre
    button->anchorMin = button->anchorMax = Vector2(0.5f, 0);
    button->pivot = Vector2(0.5f, 0);
    button->anchoredPosition = Vector2(0, 105);
    button->safeArea = true;
    auto* dim = MakeAt("Dim", canvas, {0, 0, 0, 0});  // a panel's full-screen dim
    dim->anchorMax = Vector2(1, 1);
    auto* icon = MakeAt("Icon", &bar->gameObject(), {0, 0, 50, 50});  // inside the bar
    icon->anchorMin = icon->anchorMax = icon->pivot = Vector2(0, 1);
    icon->safeArea = true;  // its parent's rectangle is all it knows
    auto* card = MakeAt("Card", &dim->gameObject(), {0, 0, 700, 270});  // a banner on the dim
    card->anchorMin = card->anchorMax = card->pivot = Vector2(0.5f, 1);
    card->anchoredPosition = Vector2(0, -170);
    card->safeArea = true;

    Screen::SetSize(390, 844);
    Screen::SetSafeInsets({44, 34, 10, 20});
    Frame();
    const float s = 390.0f / 1080;
    ExpectRect(bar->GetScreenRect(), 10, 844 - 44 - 150 * s, 390 - 30, 150 * s);
    ExpectRect(button->GetScreenRect(), 10 + 360 / 2.0f - 85 * s, 34 + 105 * s, 170 * s, 170 * s);
    ExpectRect(dim->GetScreenRect(), 0, 0, 390, 844);
    ExpectRect(icon->GetScreenRect(), 10, 844 - 44 - 50 * s, 50 * s, 50 * s);
    ExpectRect(card->GetScreenRect(), 10 + 180 - 350 * s, 844 - 44 - 440 * s, 700 * s, 270 * s);

    Screen::SetSafeInsets({});
    Frame();
    ExpectRect(bar->GetScreenRect(), 0, 844 - 150 * s, 390, 150 * s);
    ExpectRect(button->GetScreenRect(), 195 - 85 * s, 105 * s, 170 * s, 170 * s);
}
// The frame's layout pass visits the enabled canvases and what is active under them; what was
// hidden, switched off or changed meanwhile is laid out the moment it comes back.
TEST_F(RectTransformTest, HiddenPartsAndSwitchedOffCanvasesAreLaidOutWhenBack) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* panel = MakeAt("Panel", canvas, {0, 0, 1080, 1920});
    auto* corner = MakeAt("Corner", &panel->gameObject(), {0, 0, 100, 100});
    corner->anchorMin = corner->anchorMax = corner->pivot = Vector2(1, 1);
    corner->anchoredPosition = Vector2(0, 0);
    panel->anchorMin = Vector2(0, 0);
    panel->anchorMax = Vector2(1, 1);
    panel->sizeDelta = Vector2(0, 0);
    Frame();
    EXPECT_EQ(Vector2(corner->transform().position()), Vector2(1080, 1920));

    panel->gameObject().SetActive(false);
    Screen::SetSize(1080, 2340);
    corner->anchoredPosition = Vector2(-10, 0);
    Frame();
    panel->gameObject().SetActive(true);  // right at once, before any frame
    EXPECT_EQ(Vector2(corner->transform().position()), Vector2(1070, 2340));

    Canvas* c = canvas->GetComponent<Canvas>();
    c->enabled = false;
    Screen::SetSize(1080, 1920);
    Frame();
    c->enabled = true;
    EXPECT_EQ(Vector2(corner->transform().position()), Vector2(1070, 1920));

    // A canvas destroyed leaves the pass; a new one joins it.
    Engine::Get().DestroyImmediate(canvas);
    GameObject* again = MakeCanvas("Again");
    auto* dot = MakeAt("Dot", again, {5, 5, 10, 10});
    Screen::SetSize(1080, 2340);
    dot->anchoredPosition = Vector2(20, 20);
    Frame();
    EXPECT_EQ(Vector2(dot->transform().position()), Vector2(20, 20));
}

TEST_F(RectTransformTest, CopiesKeepTheirLayout) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* icon = MakeAt("MoneyIcon", canvas, {50, 1800, 80, 80});
    GameObject* copy = Instantiate(icon->gameObject(), &canvas->transform());
    auto* rt = copy->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    ExpectRect(rt->GetScreenRect(), 50, 1800, 80, 80);
    rt->SetAnchoredPosition(Vector2(500, 500));
    ExpectRect(rt->GetScreenRect(), 500, 500, 80, 80);
    ExpectRect(icon->GetScreenRect(), 50, 1800, 80, 80);
}

}  // namespace
}  // namespace ph::test
