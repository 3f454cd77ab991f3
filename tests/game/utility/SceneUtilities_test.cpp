// The scene utilities: the particle picture a camera draws into for a UI image; the jelly mesh,
// which keeps its shape at rest and, moved sideways, lags at the top and not at the bottom and
// settles again; the swipe detector's three log lines, also in its after-release mode.
#include "game/utility/JellyMesh.h"
#include "game/utility/RenderParticlesEffect.h"
#include "game/utility/SwipeDetector.h"
#include "platform/input/Input.h"
#include "platform/ui/RawImage.h"
#include "platform/visual/Camera.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Primitives.h"
#include "platform/visual/RenderTexture.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using SceneUtilitiesTest = LevelTest;

TEST_F(SceneUtilitiesTest, TheParticleCameraDrawsIntoAPictureTheImageShows) {
    RawImage* image = GameObject::Create("Picture")->AddComponent<RawImage>();
    image->texture = "Old";
    GameObject* filmed = GameObject::Create("Particle Camera");
    filmed->SetActive(false);
    Camera* camera = filmed->AddComponent<Camera>();
    RenderParticlesEffect* effect = filmed->AddComponent<RenderParticlesEffect>();
    effect->imageResolution = Vector2Int(360, 640);
    effect->targetImage = image;
    filmed->SetActive(true);  // made when the object first shows
    ASSERT_TRUE(effect->renderTexture);
    EXPECT_EQ(effect->particlesCamera.get(), camera);
    EXPECT_EQ(camera->targetTexture, effect->renderTexture);
    EXPECT_EQ(effect->renderTexture->width, 360);
    EXPECT_EQ(effect->renderTexture->height, 640);
    EXPECT_EQ(effect->renderTexture->depth, 32);
    EXPECT_EQ(image->texture, effect->renderTexture->name);
    EXPECT_EQ(camera->pixelWidth(), 360);
    // Without a camera of its own or a named one there is nothing to film: a picture, no camera.
    RenderParticlesEffect* lone = GameObject::Create("Lone")->AddComponent<RenderParticlesEffect>();
    EXPECT_FALSE(lone->particlesCamera);
    EXPECT_TRUE(lone->renderTexture);
    EXPECT_EQ(lone->renderTexture->width, 256);
}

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

class SwipeDetectorTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        swipe_ = GameObject::Create("Swipe")->AddComponent<SwipeDetector>();
        Frames(1);
    }
    // Down at (100, 100), a move by (dx, dy), then up there; the swipe lines logged meanwhile.
    std::vector<std::string> Swipe(float dx, float dy) {
        Log::Clear();
        InputFeed::PointerDown(0, Vector2(100, 100));
        Frames(1);
        InputFeed::PointerMove(0, Vector2(100 + dx, 100 + dy));
        Frames(1);
        std::vector<std::string> lines = Logged();
        InputFeed::PointerUp(0, Vector2(100 + dx, 100 + dy));
        Frames(1);
        lines.push_back("up");
        for (const std::string& l : Logged())
            lines.push_back(l);
        return lines;
    }
    std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        for (const auto& l : Log::Lines())
            lines.push_back(l.text);
        Log::Clear();
        return lines;
    }
    SwipeDetector* swipe_ = nullptr;
};

TEST_F(SwipeDetectorTest, ThirtyUpAndTenSideIsVerticalFifteenBothWaysIsNone) {
    // The swipe ends where it was judged, so lifting the finger there is no swipe.
    EXPECT_EQ(Swipe(10, 30),
              (std::vector<std::string>{"Vertical Swipe Detected!", "up", "No Swipe Detected!"}));
    EXPECT_EQ(Swipe(-25, 5),
              (std::vector<std::string>{"Horizontal Swipe Detected!", "up", "No Swipe Detected!"}));
    EXPECT_EQ(Swipe(15, 15),
              (std::vector<std::string>{"No Swipe Detected!", "up", "No Swipe Detected!"}));
    EXPECT_EQ(swipe_->fingerUpPos, Vector2(100, 100));  // no swipe: the start stays
}

TEST_F(SwipeDetectorTest, AfterReleaseModeJudgesOnlyWhenTheFingerIsLifted) {
    swipe_->detectSwipeAfterRelease = true;
    EXPECT_EQ(Swipe(10, -30), (std::vector<std::string>{"up", "Vertical Swipe Detected!"}));
    EXPECT_EQ(Swipe(5, 10), (std::vector<std::string>{"up", "No Swipe Detected!"}));
}

}  // namespace
}  // namespace ph::test
