/*
 * Exercises a line component's editable point list, its handling of bad indices and the bounds and
 * world positions it derives from those points. The lines come from a small helper or from
 * instantiating a template, are changed through the setters, and are then checked by reading back
 * points, logged errors or geometry.
 */
#include "RenderFixture.h"

namespace ph::test {
namespace {

class LineRendererTest : public RenderTest {
  protected:
    LineRenderer* MakeLine() { return GameObject::Create("Line")->AddComponent<LineRenderer>(); }
};

TEST_F(LineRendererTest, PointsAreSetAndReadByIndex) {
    LineRenderer* line = MakeLine();
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0));
    line->SetPosition(0, {1, 1, -0.5f});
    line->SetPosition(1, {3, 1, 2});
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 1, -0.5f));
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 1, 2));

    line->SetPositionCount(3);  // grows at the end, keeping the points it has
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 1, 2));
    line->SetPositionCount(1);
    EXPECT_EQ(line->positions, (std::vector<Vector3>{{1, 1, -0.5f}}));

    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(LineRendererTest, BadIndicesAreLoggedAndChangeNothing) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{1, 2, 3}});
    // With one point the sole valid index is 0, so both writes must be dropped, and the read at 4
    // gives a zero vector.
    line->SetPosition(1, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(4), Vector3(0));
    line->SetPositionCount(-2);
    EXPECT_EQ(line->positions, (std::vector<Vector3>{{1, 2, 3}}));
    EXPECT_TRUE(LoggedError("LineRenderer.SetPosition on 'Line': index 1 is outside 0..0"));
    EXPECT_TRUE(LoggedError("LineRenderer.GetPosition on 'Line': index 4"));
    EXPECT_TRUE(LoggedError("-2 is negative"));
}

TEST_F(LineRendererTest, CopiesKeepTheTemplatePointsAndLocalLinesFollowTheObject) {
    GameObject* tpl = GameObject::CreateTemplate("GuideLine");
    auto* original = tpl->AddComponent<LineRenderer>();
    original->SetPositions({{0, 1, 0}, {0, 1, 0}});
    original->startWidth = 0.2f;

    GameObject* board = GameObject::Create("Board");
    LineRenderer* line = Instantiate(*original, &board->transform());
    line->SetPosition(1, {4, 1, 0});
    EXPECT_EQ(original->GetPosition(1), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);

    Bounds b = line->bounds();
    // The points span x 0 to 4 at y 1; half of the 0.2 width pads each side, giving x -0.1 to 4.1
    // and y 0.9 to 1.1.
    ExpectNear(b.min(), {-0.1f, 0.9f, -0.1f});
    ExpectNear(b.max(), {4.1f, 1.1f, 0.1f});

    line->useWorldSpace = false;
    board->transform().localPosition = {0, 0, 10};
    // The line is parented to the board, so local points move with it: z 0 becomes 10.
    ExpectNear(line->WorldPositions()[1], {4, 1, 10});
}

}  // namespace
}  // namespace ph::test
