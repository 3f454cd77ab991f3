#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "platform/gl/StillLayer.h"
#include "tests/platform/gl/BoardScene.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

// Pixels whose colour differs between two pictures of one size.
int DifferentPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
    int n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > 1) {
                ++n;
                break;
            }
    return n;
}

class StillLayerTest : public PixelTest {
  protected:
    // The still layer's own frames: the world layer, which would keep the whole picture of a
    // board standing still, is off.
    void SetUp() override {
        PixelTest::SetUp();
        if (!IsSkipped()) renderer()->context().worldLayer = false;
    }
    void TearDown() override {
        RenderContext& ctx = renderer()->context();
        ctx.stillLayer = true;
        ctx.worldLayer = ctx.uiLayer;  // as the renderer starts on this driver
        PixelTest::TearDown();
    }
    static StillLayer::Start LastStart() { return renderer()->stillLayer().lastStart(); }
    // The same state drawn again with every mesh drawn, none of it from the still layer.
    Picture DrawnWhole() {
        renderer()->context().stillLayer = false;
        Picture p = Render(1);
        renderer()->context().stillLayer = true;
        return p;
    }
};

TEST_F(StillLayerTest, BoardStandingStillIsDrawnFromTheKeptPictureAsItLooksDrawnWhole) {
    BuildBoard({.family = FigureFamily::VariousObjects});
    Picture kept = Render(4);
    ASSERT_EQ(LastStart(), StillLayer::Start::FromKept) << "the tiles were not kept";
    EXPECT_EQ(DifferentPixels(kept, DrawnWhole()), 0);
}

// The window's size, for a change that resizes the picture.
struct Window : PixelTest {
    using PixelTest::ResizeWindow;
};

// A change to something the kept picture shows.
struct Change {
    const char* name;
    std::function<void(BoardScene&)> apply;
};

const Change kChanges[] = {
    {"TileMoved", [](BoardScene& b) { b.cells[3]->transform().localPosition.x += 0.3f; }},
    {"TileHidden", [](BoardScene& b) { b.cells[10]->SetActive(false); }},
    {"TilesRecoloured",
     [](BoardScene& b) {
         b.cells[0]->GetComponent<MeshRenderer>()->sharedMaterials[0]->color = {1, 0, 0, 1};
     }},
    {"TileMeshRewritten",
     [](BoardScene& b) {
         auto mesh = b.cells[0]->GetComponent<MeshFilter>()->mesh;
         std::vector<Vector3> v = mesh->vertices;
         for (Vector3& p : v)
             p *= 0.7f;
         mesh->SetVertices(std::move(v));
     }},
    {"CameraMoved", [](BoardScene& b) { b.camera->transform().localPosition.x += 0.5f; }},
    {"BackgroundRecoloured",
     [](BoardScene& b) {
         b.camera->backgroundColor = {0.2f, 0.3f, 0.9f, 1};
     }},
    {"LightMoved",
     [](BoardScene&) {
         GameObject::Find("Light")->transform().SetLocalEulerAngles({35, 40, 0});
     }},
    {"PictureResized", [](BoardScene&) { Window::ResizeWindow(360, 640); }},
};

class StillLayerChangeTest : public StillLayerTest, public ::testing::WithParamInterface<size_t> {};

// The change shows on the very next frame, and again once the layer has been kept afresh.
TEST_P(StillLayerChangeTest, ShowsAtOnce) {
    BoardScene board = BuildBoard({.family = FigureFamily::Buttons});
    Render(4);
    ASSERT_EQ(LastStart(), StillLayer::Start::FromKept);
    Picture before = LastPicture();
    kChanges[GetParam()].apply(board);
    Picture next = Render(1);
    EXPECT_GT(DifferentPixels(before, next), 50) << "the change does not show";
    EXPECT_EQ(DifferentPixels(next, DrawnWhole()), 0);
    Picture keptAgain = Render(4);
    EXPECT_EQ(LastStart(), StillLayer::Start::FromKept);
    EXPECT_EQ(DifferentPixels(keptAgain, DrawnWhole()), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, StillLayerChangeTest,
                         ::testing::Range(size_t(0), std::size(kChanges)),
                         [](const auto& param) { return std::string(kChanges[param.param].name); });

}  // namespace
}  // namespace ph::test
