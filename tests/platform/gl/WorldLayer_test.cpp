#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "platform/gl/WorldLayer.h"
#include "tests/platform/gl/BoardScene.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

// Gives every part of the figure a material of its own, changed by `change`.
void Repaint(GameObject& figure, const std::function<void(Material&)>& change) {
    for (Renderer* r : figure.GetComponentsInChildren<Renderer>())
        for (auto& m : r->sharedMaterials)
            if (m) {
                m = std::make_shared<Material>(*m);
                change(*m);
            }
}

// Pixels whose colour differs between two pictures of one size, by any amount.
int DifferentPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
    int n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] ||
            a.rgba[i + 2] != b.rgba[i + 2])
            ++n;
    return n;
}

class WorldLayerTest : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        if (IsSkipped()) return;
        renderer()->context().worldLayer = true;
    }
    void TearDown() override {
        RenderContext& ctx = renderer()->context();
        ctx.worldLayer = ctx.uiLayer;  // as the renderer starts on this driver
        ctx.stillLayer = true;
        Time::SetTimeScale(1);
        PixelTest::TearDown();
    }
    static WorldLayer::Start LastStart() { return renderer()->worldLayer().lastStart(); }
    // The same state drawn again whole: no world layer, no still layer.
    Picture DrawnWhole() {
        RenderContext& ctx = renderer()->context();
        ctx.worldLayer = ctx.stillLayer = false;
        Picture p = Render(1);
        ctx.worldLayer = ctx.stillLayer = true;
        return p;
    }
};

// Standing still, a frame is the kept picture with nothing drawn again, and looks drawn whole;
// a rainbow figure (changing by itself every frame, here with time held) is drawn again alone.
TEST_F(WorldLayerTest, AStillBoardIsTheKeptPictureAsItLooksDrawnWhole) {
    BoardScene board = BuildBoard({.family = FigureFamily::VariousObjects});
    Picture kept = Render(4);
    ASSERT_EQ(LastStart(), WorldLayer::Start::Part) << "the world was not kept";
    EXPECT_TRUE(renderer()->worldLayer().areas().empty());
    EXPECT_EQ(DifferentPixels(kept, DrawnWhole()), 0);

    Time::SetTimeScale(0);
    Repaint(*board.Figure(3, 3), [](Material& m) { m.shading = Shading::Rainbow; });
    Render(4);
    ASSERT_EQ(LastStart(), WorldLayer::Start::Part);
    const std::vector<PixelRect>& areas = renderer()->worldLayer().areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LT(areas[0].width * areas[0].height, 540 * 960 / 10) << "more than the figure drawn";
    EXPECT_EQ(DifferentPixels(LastPicture(), DrawnWhole()), 0);
}

// A change to what the world shows.
struct Change {
    const char* name;
    std::function<void(BoardScene&)> apply;
    bool part;  // drawn again in part on the next frame (else whole)
};

const Change kChanges[] = {
    {"FigureMoved", [](BoardScene& b) { b.Figure(2, 3)->transform().localPosition.x += 0.25f; },
     true},
    {"FigureRaised", [](BoardScene& b) { b.Figure(4, 1)->transform().localPosition.y += 0.8f; },
     true},
    {"FigureHidden", [](BoardScene& b) { b.Figure(0, 6)->SetActive(false); }, true},
    {"TileMoved", [](BoardScene& b) { b.cells[24]->transform().localPosition.z += 0.3f; }, true},
    {"FigureRecoloured",
     [](BoardScene& b) {
         Repaint(*b.Figure(5, 5), [](Material& m) { m.color = {0.1f, 0.9f, 0.9f, 1}; });
     },
     true},
    {"GuideLineDrawn",
     [](BoardScene& b) {
         AddGuideLine(b, b.CellCenter(1, 1), b.CellCenter(1, 4), {0.2f, 0.2f, 0.9f, 1});
     },
     true},
    {"FigureSelected", [](BoardScene& b) { Select(*b.Figure(3, 2)); }, false},
    {"CameraMoved", [](BoardScene& b) { b.camera->transform().localPosition.x += 0.5f; }, false},
    {"ManyFiguresMoved", [](BoardScene& b) { PoseMidJump(b, 0.3f); }, false},
};

class WorldLayerChangeTest : public WorldLayerTest, public ::testing::WithParamInterface<size_t> {};

// The change shows on the very next frame as the frame drawn whole shows it, and again once the
// world is kept afresh.
TEST_P(WorldLayerChangeTest, ShowsAtOnceAsDrawnWhole) {
    const Change& change = kChanges[GetParam()];
    BoardScene board = BuildBoard({.family = FigureFamily::CubePeople});
    // Cube people keep an idle animation going: held still, the kept picture serves them.
    Time::SetTimeScale(0);
    Render(4);
    ASSERT_EQ(LastStart(), WorldLayer::Start::Part);
    Picture before = LastPicture();
    change.apply(board);
    Picture next = Render(1);
    EXPECT_EQ(LastStart(), change.part ? WorldLayer::Start::Part : WorldLayer::Start::Whole);
    EXPECT_GT(DifferentPixels(before, next), 50) << "the change does not show";
    EXPECT_EQ(DifferentPixels(next, DrawnWhole()), 0);
    Picture keptAgain = Render(4);
    EXPECT_EQ(LastStart(), WorldLayer::Start::Part);
    // Standing still again (a guide line held too), nothing is drawn again.
    EXPECT_TRUE(renderer()->worldLayer().areas().empty());
    EXPECT_EQ(DifferentPixels(keptAgain, DrawnWhole()), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, WorldLayerChangeTest,
                         ::testing::Range(size_t(0), std::size(kChanges)),
                         [](const auto& param) { return std::string(kChanges[param.param].name); });

// A second camera drawing over the picture: every frame is drawn whole.
TEST_F(WorldLayerTest, TwoCamerasDrawTheFrameWhole) {
    BoardScene board = BuildBoard({.family = FigureFamily::Buttons});
    GameObject* second = GameObject::Create("Second Camera");
    auto* camera = second->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Depth;
    camera->depth = 1;
    camera->orthographic = true;
    Render(4);
    EXPECT_EQ(LastStart(), WorldLayer::Start::Whole);
    EXPECT_EQ(DifferentPixels(LastPicture(), DrawnWhole()), 0);
}

}  // namespace
}  // namespace ph::test
