#include <functional>
#include <iterator>
#include <string>

#include "platform/gl/UiLayer.h"
#include "tests/platform/gl/BoardScene.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

// A board with a HUD over it: a panel and a label over the background, and badges over the
// middle figure and a corner one, so something moves under parts of the UI.
class UiLayerTest : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        if (IsSkipped()) return;
        renderer()->context().uiLayer = true;
        board = BuildBoard({.rows = 3, .columns = 3, .family = FigureFamily::VariousObjects});
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->layer = 5;
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->referenceResolution = {540, 960};
        auto element = [&](const char* name, Vector2 at, Vector2 size) {
            GameObject* go = GameObject::Create(name, &canvasObject->transform());
            auto* rt = go->AddComponent<RectTransform>();
            rt->anchoredPosition = at;
            rt->sizeDelta = size;
            return go;
        };
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Pill";
        sprite->shape = SpriteShape::Circle;
        sprite->size = {64, 64};
        Assets::Add("sprite", sprite);
        panel = element("Panel", {0, 400}, {300, 90})->AddComponent<Image>();
        panel->sprite = "Pill";
        panel->color = {1, 1, 1, 0.8f};
        label = element("Label", {0, 400}, {300, 90})->AddComponent<Text>();
        label->text = "Level 1";
        label->fontSize = 48;
        label->color = {0.2f, 0.3f, 0.4f, 1};
        label->alignment = TextAnchor::MiddleCenter;
        badge = element("Badge", OnScreen(board.CellCenter(1, 1)) - Vector2(270, 480), {90, 90})
                    ->AddComponent<Image>();
        badge->sprite = "Pill";
        badge->color = {0.9f, 0.3f, 0.1f, 0.6f};
        corner = element("Corner", OnScreen(board.CellCenter(0, 0)) - Vector2(270, 480), {90, 90})
                     ->AddComponent<Image>();
        corner->sprite = "Pill";
        corner->color = {0.1f, 0.3f, 0.9f, 0.6f};
    }
    void TearDown() override {
        renderer()->context().uiLayer = true;
        PixelTest::TearDown();
    }
    static UiLayer::Served LastServed() { return renderer()->uiLayer().lastServed(); }

  public:
    // The same state drawn again with the UI drawn, none of it from the layer.
    Picture DrawnWhole() {
        renderer()->context().uiLayer = false;
        Picture p = Render(1);
        renderer()->context().uiLayer = true;
        return p;
    }
    BoardScene board;
    Image* panel = nullptr;
    Text* label = nullptr;
    Image* badge = nullptr;
    Image* corner = nullptr;
};

TEST_F(UiLayerTest, AStillHudComesFromTheKeptPixelsAsItLooksDrawn) {
    Picture kept = Render(4);
    ASSERT_EQ(LastServed(), UiLayer::Served::FromKept) << "the UI was not kept";
    kept.Dump("ui_layer_kept");
    Picture whole = DrawnWhole();
    EXPECT_EQ(kept.rgba, whole.rgba);
}

// A change to the UI or to what lies under it.
struct Change {
    const char* name;
    std::function<void(UiLayerTest&)> apply;
    UiLayer::Served next;  // how the frame after it is served
};

const Change kChanges[] = {
    {"TextChanged", [](UiLayerTest& t) { t.label->text = "Level 2"; }, UiLayer::Served::Drawn},
    {"ImageRecoloured",
     [](UiLayerTest& t) {
         t.panel->color = {0.3f, 1, 0.3f, 0.8f};
     },
     UiLayer::Served::Drawn},
    {"SpriteRepainted",
     [](UiLayerTest&) { Assets::Find<Sprite>("Pill")->shape = SpriteShape::RoundedRect; },
     UiLayer::Served::Kept},  // the same draws over a picture uploaded anew
    {"FigureUnderTheBadgeMoved",
     [](UiLayerTest& t) { t.board.Figure(1, 1)->transform().localPosition.x += 0.2f; },
     UiLayer::Served::Partly},
    {"FiguresUnderTwoBadgesMoved",  // two parts apart, drawn again inside one box round both
     [](UiLayerTest& t) {
         t.board.Figure(1, 1)->transform().localPosition.x += 0.2f;
         t.board.Figure(0, 0)->transform().localPosition.z += 0.2f;
     },
     UiLayer::Served::Partly},
};

class UiLayerChangeTest : public UiLayerTest, public ::testing::WithParamInterface<size_t> {};

// The change shows on the very next frame, as the UI drawn whole shows it, and again once the
// layer has kept it.
TEST_P(UiLayerChangeTest, ShowsAtOnce) {
    Picture before = Render(4);
    ASSERT_EQ(LastServed(), UiLayer::Served::FromKept);
    const Change& change = kChanges[GetParam()];
    change.apply(*this);
    Picture next = Render(1);
    EXPECT_EQ(LastServed(), change.next);
    EXPECT_NE(next.rgba, before.rgba) << "the change does not show";
    EXPECT_EQ(next.rgba, DrawnWhole().rgba);
    Picture keptAgain = Render(4);
    EXPECT_EQ(LastServed(), UiLayer::Served::FromKept);
    EXPECT_EQ(keptAgain.rgba, DrawnWhole().rgba);
}

INSTANTIATE_TEST_SUITE_P(Changes, UiLayerChangeTest,
                         ::testing::Range(size_t(0), std::size(kChanges)),
                         [](const auto& param) { return std::string(kChanges[param.param].name); });

}  // namespace
}  // namespace ph::test
