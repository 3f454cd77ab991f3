#include "platform/input/Input.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

// A root canvas for a 540 x 960 reference, so canvas units are pixels at the default window.
class UiRenderTest : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        if (IsSkipped()) return;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = kBackground;
        canvasObject = GameObject::Create("Canvas");
        canvasObject->layer = 5;
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->referenceResolution = {540, 960};
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // An element of `size` with its middle at `at` (canvas units from the canvas's middle).
    GameObject* Element(const char* name, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::Create(name, &canvasObject->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return go;
    }
    // A sliced rounded square sprite asset: `size` pixels a side, borders of `border`.
    static void SlicedSprite(const char* name, float size, float corner, float border) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->shape = SpriteShape::RoundedRect;
        sprite->size = {size, size};
        sprite->cornerRadius = corner;
        sprite->border = {border, border, border, border};
        Assets::Add("sprite", sprite);
    }
    static constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};
    Camera* camera = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiRenderTest, FilledImagesShowTheShareTheirFillAmountSays) {
    const Color red{0.9f, 0.1f, 0.1f, 1};
    auto* bar = Element("Bar", {0, 200}, {200, 40})->AddComponent<Image>();
    bar->color = red;
    bar->imageType = ImageType::Filled;
    bar->fillAmount = 0.25f;
    auto* dial = Element("Dial", {0, -100}, {200, 200})->AddComponent<Image>();
    dial->color = red;
    dial->imageType = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = 2;  // from the top, clockwise: the right half first
    dial->fillAmount = 0.5f;
    Picture p = Render();
    p.Dump("ui_fill");
    // The bar spans x 170..370 and y 660..700 on the 540 x 960 screen.
    EXPECT_GT(p.ShareExact(172, 662, 46, 36, red), 0.95f);
    EXPECT_LT(p.ShareExact(222, 662, 146, 36, red), 0.05f);
    // The dial spans 170..370 by 280..480.
    EXPECT_GT(p.ShareExact(275, 285, 90, 190, red), 0.95f);
    EXPECT_LT(p.ShareExact(175, 285, 90, 190, red), 0.05f);
}

// A bar filled with a sliced pill grows as a whole pill: round at both ends of the filled part,
// not the whole pill stretched and cut off (which tapers the start into a wedge).
TEST_F(UiRenderTest, AFilledSlicedBarKeepsRoundEnds) {
    SlicedSprite("TestPill", 64, 32, 32);
    const Color red{0.9f, 0.1f, 0.1f, 1};
    auto* bar = Element("Bar", {0, 200}, {400, 40})->AddComponent<Image>();
    bar->sprite = "TestPill";
    bar->color = red;
    bar->imageType = ImageType::Filled;
    bar->fillAmount = 0.5f;
    Picture p = Render();
    p.Dump("ui_fill_sliced");
    // The bar spans x 70..470 and y 660..700; half of it, x 70..270, is filled, with round ends
    // of radius 20.
    EXPECT_GT(p.ShareExact(100, 665, 140, 30, red), 0.95f);
    EXPECT_GT(p.ShareExact(78, 663, 4, 3, red), 0.8f);           // inside the left end's curve
    EXPECT_GT(p.ShareExact(70, 660, 3, 3, kBackground), 0.9f);   // outside it, at the corner
    EXPECT_GT(p.ShareExact(266, 660, 4, 3, kBackground), 0.9f);  // the right end is round too
    EXPECT_GT(p.ShareExact(262, 676, 6, 8, red), 0.9f);
    EXPECT_LT(p.ShareExact(275, 662, 190, 36, red), 0.02f);  // nothing beyond the fill
}

// A sliced panel's middle is stretched, so it is painted at the size its border is shown at: a
// wide panel takes no bigger picture than a small one (it once took one at its whole width, 64
// times the bytes), and its corners stay round.
TEST_F(UiRenderTest, AWideSlicedPanelIsPaintedAtItsBordersSize) {
    SlicedSprite("TestPanel", 64, 14, 16);
    const Color white{1, 1, 1, 1};
    auto* image = Element("Card", {0, 0}, {500, 60})->AddComponent<Image>();
    image->sprite = "TestPanel";
    image->color = white;
    Picture p = Render();
    p.Dump("ui_wide_panel");
    // The card spans x 20..520 and y 450..510: white inside, the background at its corners.
    EXPECT_GT(p.ShareExact(40, 455, 460, 50, white), 0.98f);
    EXPECT_GT(p.ShareExact(20, 450, 3, 3, kBackground), 0.95f);
    EXPECT_GT(p.ShareExact(517, 507, 3, 3, kBackground), 0.95f);
    // Its border is shown at one screen pixel per sprite pixel: painted at 1x or 2x, not 8x
    // (the pictures of earlier tests' sprites, gone now, are swept first).
    TextureLibrary& textures = renderer()->context().textures;
    textures.Sweep();
    EXPECT_LE(textures.spriteBytes(), size_t(128 * 128 * 4));
}

TEST_F(UiRenderTest, SpritesTextsAndPressedButtonsDrawAsTheUiSays) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Dot";
    sprite->shape = SpriteShape::Circle;
    sprite->size = {64, 64};
    Assets::Add("sprite", sprite);
    GameObject* buttonObject = Element("Button", {0, 0}, {200, 200});
    auto* image = buttonObject->AddComponent<Image>();
    image->sprite = "Dot";
    image->color = {0.1f, 0.6f, 0.95f, 1};
    auto* button = buttonObject->AddComponent<Button>();
    auto* text = Element("Label", {0, 300}, {400, 120})->AddComponent<Text>();
    text->text = "Pairhop";
    text->fontSize = 64;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;

    Picture p = Render();
    p.Dump("ui_sprite_text");
    // A disc: its middle is blue, the corners of its square show the background.
    EXPECT_GT(p.ShareExact(250, 460, 40, 40, image->color), 0.95f);
    EXPECT_GT(p.ShareExact(172, 382, 16, 16, kBackground), 0.95f);
    // White glyphs in the label's middle, none beyond its block.
    EXPECT_GT(p.ShareExact(170, 740, 200, 60, {1, 1, 1, 1}, 0.1f), 0.1f);
    EXPECT_EQ(p.ShareExact(20, 740, 100, 60, {1, 1, 1, 1}, 0.1f), 0.0f);

    // Held down, the button shows its pressed tint.
    InputFeed::PointerDown(0, {270, 480});
    p = Render();
    Color pressed = image->color * button->pressedColor;
    EXPECT_GT(p.ShareExact(250, 460, 40, 40, pressed, 0.03f), 0.95f);
    InputFeed::PointerUp(0, {270, 480});
    Render(2);
}

TEST_F(UiRenderTest, ARawImageShowsWhatItsCameraDrewThisFrame) {
    const Color green{0.1f, 0.8f, 0.3f, 1};
    GameObject* viewObject = GameObject::Create("View Camera");
    auto* view = viewObject->AddComponent<Camera>();
    view->backgroundColor = green;
    view->targetTexture = std::make_shared<RenderTexture>(64, 64);
    view->targetTexture->name = "ViewPicture";
    auto* raw = Element("Picture", {0, 0}, {100, 100})->AddComponent<RawImage>();
    raw->texture = "ViewPicture";
    Picture p = Render();
    EXPECT_GT(p.ShareExact(225, 435, 90, 90, green), 0.95f);
    view->backgroundColor = {0.9f, 0.9f, 0.1f, 1};
    p = Render();
    EXPECT_GT(p.ShareExact(225, 435, 90, 90, view->backgroundColor), 0.95f);
}

TEST_F(UiRenderTest, AWideWindowShowsTheGameBetweenBarsAtItsPortraitShape) {
    auto* corner = Element("Corner", {0, 0}, {40, 40});
    auto* rt = corner->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    corner->AddComponent<Image>()->color = {1, 0.5f, 0, 1};
    ResizeWindow(1200, 800);
    Picture p = Render(2);
    p.Dump("ui_wide");
    // The game is 600 x 800 (3:4), and the UI reaches its corners, not the window's.
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 800);
    ASSERT_EQ(p.width, 600);
    EXPECT_GT(p.ShareExact(600 - 30, 800 - 30, 25, 25, {1, 0.5f, 0, 1}), 0.9f);
}

}  // namespace
}  // namespace ph::test
