// The jelly mesh keeps its shape at rest and, moved sideways, lags at the top and not at the
// bottom and settles again.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/utility/JellyMesh.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Primitives.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

class JellyMeshTest : public LevelTest {
  protected:
    // A box 1 wide and 2 high, standing on its base at `at`.
    JellyMesh& Jelly(Vector3 at = Vector3(0)) {
        GameObject* go = GameObject::Create("Jelly");
        go->transform().localPosition = at;
        go->AddComponent<MeshFilter>()->mesh = primitive::Cube(Vector3(1, 2, 1));
        go->AddComponent<MeshRenderer>();
        JellyMesh* jelly = go->AddComponent<JellyMesh>();
        Frames(1);
        return *jelly;
    }
    // The drawn vertices against the rest shape: the largest sideways offset at the top and at
    // the bottom (local x).
    static std::pair<float, float> Lag(JellyMesh& jelly) {
        const auto& drawn = jelly.gameObject().GetComponent<MeshFilter>()->sharedMesh()->vertices;
        const auto& rest = jelly._originalMesh->vertices;
        float top = 0, bottom = 0;
        for (size_t i = 0; i < rest.size(); ++i) {
            float dx = drawn[i].x - rest[i].x;
            float& side = rest[i].y > 0 ? top : bottom;
            if (std::fabs(dx) > std::fabs(side)) side = dx;
        }
        return {top, bottom};
    }
};

TEST_F(JellyMeshTest, AtRestTheMeshKeepsItsShapeAndTheRestShapeIsNeverWritten) {
    JellyMesh& jelly = Jelly(Vector3(3, 1, -2));
    MeshFilter& filter = *jelly.gameObject().GetComponent<MeshFilter>();
    ASSERT_TRUE(jelly._meshClone);
    EXPECT_EQ(filter.sharedMesh(), jelly._meshClone);
    EXPECT_NE(jelly._meshClone, jelly._originalMesh);
    EXPECT_EQ(jelly._jellyVertices.size(), jelly._originalMesh->vertices.size());
    std::vector<Vector3> rest = jelly._originalMesh->vertices;
    for (int i = 0; i < 50; ++i)
        UntilPhysicsStep();
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_TRUE(Near(jelly._meshClone->vertices[i], rest[i])) << i;
    EXPECT_EQ(jelly._originalMesh->vertices, rest);
}

TEST_F(JellyMeshTest, MovedSidewaysTheTopLagsTheBottomFollowsAndItSettles) {
    JellyMesh& jelly = Jelly();
    UntilPhysicsStep();
    jelly.transform().localPosition.x += 1;
    UntilPhysicsStep();
    auto [top, bottom] = Lag(jelly);
    // Seen from the moved object the top points stayed behind (-x); the bottom came along.
    EXPECT_LT(top, -0.3f);
    EXPECT_NEAR(bottom, 0, 1e-5f);
    float worst = top;
    for (int i = 0; i < 300; ++i) {
        UntilPhysicsStep();
        worst = std::min(worst, Lag(jelly).first);
        EXPECT_NEAR(Lag(jelly).second, 0, 1e-5f);
    }
    EXPECT_GE(worst, -0.71f);  // never more than the full move times the top's weight
    EXPECT_NEAR(Lag(jelly).first, 0, 1e-4f);
}

}  // namespace
}  // namespace ph::test
