#include <algorithm>

#include "platform/gl/Gl.h"
#include "platform/gl/RenderTarget.h"
#include "tests/platform/gl/BoardScene.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

// The screen rectangle (y up) of a figure's renderers, and a frame of `grow` pixels round it.
struct Box {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

Box ScreenBox(const GameObject& figure, int grow) {
    Vector2 lo(1e9f), hi(-1e9f);
    for (Renderer* r : figure.GetComponentsInChildren<Renderer>()) {
        Bounds b = r->bounds();
        for (int i = 0; i < 8; ++i) {
            Vector3 c(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                      i & 4 ? b.max().z : b.min().z);
            Vector3 s = Camera::main()->WorldToScreenPoint(c);
            lo = glm::min(lo, Vector2(s));
            hi = glm::max(hi, Vector2(s));
        }
    }
    return {int(lo.x) - grow, int(lo.y) - grow, int(hi.x) + grow, int(hi.y) + grow};
}

int Count(const Picture& p, const Box& b, Color color, float tolerance) {
    return int(std::lround(p.ShareExact(b.x0, b.y0, b.width(), b.height(), color, tolerance) *
                           float(b.width() * b.height())));
}

const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kBlack{0, 0, 0, 1};

class BoardRenderTest : public PixelTest, public ::testing::WithParamInterface<FigureFamily> {};

TEST_P(BoardRenderTest, EveryFigureShowsInItsColourOnTilesUnderTheBackground) {
    BoardScene board = BuildBoard({.family = GetParam()});
    Picture p = Render(2);
    p.Dump("board_family_" + std::to_string(int(GetParam())));

    // Above the board there is only the camera's background.
    EXPECT_GT(p.ShareExact(0, p.height - 60, p.width, 50, board.camera->backgroundColor), 0.95f);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.columns; ++c) {
            SCOPED_TRACE("figure at row " + std::to_string(r) + ", column " + std::to_string(c));
            Box b = ScreenBox(*board.Figure(r, c), -4);
            EXPECT_GT(p.Share(b.x0, b.y0, b.width(), b.height(), board.colors[size_t(r * 7 + c)]),
                      0.15f);
            // The tile's corner nearest the camera is free of the figure.
            Vector2 corner = OnScreen(board.CellCenter(r, c) + Vector3(0.4f, 0, -0.42f));
            EXPECT_GT(p.Share(int(corner.x) - 2, int(corner.y) - 2, 4, 4, {0.98f, 0.97f, 0.94f, 1}),
                      0.5f);
        }
}

INSTANTIATE_TEST_SUITE_P(Families, BoardRenderTest,
                         ::testing::Values(FigureFamily::CubePeople, FigureFamily::VariousObjects,
                                           FigureFamily::Buttons));

class OutlineRenderTest : public PixelTest {};

TEST_F(OutlineRenderTest, ASelectedFigureWearsAYellowRimAndTheOthersAThinDarkOne) {
    BoardScene board = BuildBoard({});
    Select(*board.Figure(3, 3));
    Picture p = Render(2);
    p.Dump("board_selected");

    Box selected = ScreenBox(*board.Figure(3, 3), 6);
    Box other = ScreenBox(*board.Figure(3, 1), 6);
    // A rim a few pixels wide all round a figure some 30 pixels across.
    EXPECT_GT(Count(p, selected, kYellow, 0.12f), 120);
    EXPECT_EQ(Count(p, other, kYellow, 0.2f), 0);
    EXPECT_GT(Count(p, other, kBlack, 0.15f), 40);

    // Back on layer 0 it is dark again.
    Outline* outline = board.Figure(3, 3)->GetComponent<Outline>();
    outline->outlineLayer = 0;
    outline->frontColor = kBlack;
    p = Render();
    EXPECT_EQ(Count(p, selected, kYellow, 0.2f), 0);
}

TEST_F(OutlineRenderTest, FiguresWithoutAnOutlineHaveNoRimAndRimsGoWithTheirOutline) {
    BoardScene board = BuildBoard({.outlines = false});
    Picture p = Render();
    EXPECT_EQ(Count(p, ScreenBox(*board.Figure(3, 1), 6), kBlack, 0.1f), 0);

    // A figure over the bare background, where no surface overwrites what the last frame left,
    // goes; an outlined ring round where it stood must not bring its old rim back.
    GameObject* figure = board.Figure(0, 1);
    figure->AddComponent<Outline>();
    figure->transform().localPosition.z += 3;
    Box stood = ScreenBox(*figure, 6);
    EXPECT_GT(Count(Render(), stood, kBlack, 0.15f), 40);
    figure->SetActive(false);
    GameObject* ring = GameObject::Create("Ring");
    ring->transform().localPosition = figure->transform().position() + Vector3(0, 0.4f, 0);
    ring->AddComponent<MeshFilter>()->mesh = primitive::Torus(1.6f, 0.08f, 32, 6);
    ring->AddComponent<MeshRenderer>();
    ring->AddComponent<Outline>();
    EXPECT_EQ(Count(Render(), stood, kBlack, 0.1f), 0);
}

// The outline pass reads the rim buffer while it draws the picture. A texture attached to the
// framebuffer being drawn must never be read (WebGL refuses such a draw as a feedback loop,
// desktop drivers leave it undefined), nor be left bound when the next frame draws into it.
TEST_F(OutlineRenderTest, TheRimBufferIsNeverReadThroughTheFramebufferItIsAttachedTo) {
    BoardScene board = BuildBoard({});
    Select(*board.Figure(3, 3));
    Render(2);
    const RenderTarget& frame = renderer()->frame();
    ASSERT_NE(frame.rims().id(), 0u);
    GLint type = -1;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer());
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    EXPECT_EQ(type, GL_NONE) << "the picture's framebuffer carries the rim buffer";
    GLint bound = -1;
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_NE(GLuint(bound), frame.rims().id()) << "the rim buffer is left bound for reading";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

class GuideLineRenderTest : public PixelTest {};

TEST_F(GuideLineRenderTest, TheLineShowsBetweenTheFiguresItJoins) {
    BoardScene board = BuildBoard({});
    const Color violet{0.5f, 0.2f, 1, 1};
    AddGuideLine(board, board.CellCenter(1, 1), board.CellCenter(1, 5), violet);
    Picture p = Render();
    p.Dump("board_line");
    for (int c = 1; c < 5; ++c) {
        SCOPED_TRACE("between columns " + std::to_string(c) + " and " + std::to_string(c + 1));
        Vector3 mid = (board.CellCenter(1, c) + board.CellCenter(1, c + 1)) * 0.5f;
        Vector2 s = OnScreen(mid + Vector3(0, 0.3f, 0));
        EXPECT_GT(p.ShareExact(int(s.x) - 2, int(s.y) - 1, 5, 3, violet), 0.6f);
    }
    // Nothing of it beyond its ends.
    Vector2 past = OnScreen(board.CellCenter(1, 6) + Vector3(0.2f, 0.3f, 0));
    EXPECT_EQ(p.ShareExact(int(past.x) - 2, int(past.y) - 2, 5, 5, violet), 0.0f);
}

class ShadowRenderTest : public PixelTest {};

TEST_F(ShadowRenderTest, AFigureDarkensTheTileBelowItAndLessSoAsItRises) {
    BoardScene board = BuildBoard({.rows = 1, .columns = 1, .outlines = false});
    board.camera->orthographicSize = 2;
    GameObject* figure = board.Figure(0, 0);
    // On the tile just in front of the figure, where its blob shows and it does not.
    Vector2 spot = OnScreen(board.CellCenter(0, 0) + Vector3(0, 0, -0.15f));
    auto brightness = [&](const Picture& p) {
        Color c = p.At(int(spot.x), int(spot.y));
        return c.r + c.g + c.b;
    };
    Picture p = Render();
    p.Dump("shadow_standing");
    float standing = brightness(p);
    figure->transform().localPosition.y = 1.0f;
    p = Render();
    p.Dump("shadow_jumping");
    float jumping = brightness(p);
    figure->SetActive(false);
    float empty = brightness(Render());
    EXPECT_LT(standing, empty - 0.1f);
    EXPECT_GT(jumping, standing + 0.05f);
    EXPECT_LT(jumping, empty);
}

}  // namespace
}  // namespace ph::test
