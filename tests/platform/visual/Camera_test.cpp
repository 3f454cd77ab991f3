#include "RenderFixture.h"

namespace ph::test {
namespace {

class CameraTest : public RenderTest {
  protected:
    // A camera above and behind the board, tilted down 55 degrees and turned a little.
    Camera* Tilted(bool orthographic) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().localPosition = {1.5f, 12, -8};
        go->transform().localRotation = math::Euler(55, 10, 0);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->orthographicSize = 6.5f;
        cam->fieldOfView = 50;
        return cam;
    }
};

const Vector3 kPoints[] = {{0, 0, 0}, {2, 0, 3}, {-3.5f, 0, -1}, {1, 2, 0.5f}, {4, -1, 6}};

TEST_F(CameraTest, ScreenAndViewportPointsRoundTripAtATiltedCamera) {
    for (bool ortho : {true, false}) {
        Camera* cam = Tilted(ortho);
        for (const Vector3& p : kPoints) {
            SCOPED_TRACE(std::string(ortho ? "orthographic " : "perspective ") +
                         std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                         std::to_string(p.z));
            Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p);
            // z is the distance in front of the camera along its forward axis.
            EXPECT_NEAR(s.z, glm::dot(p - cam->transform().position(), cam->transform().forward()),
                        1e-3f);
            EXPECT_NEAR(s.x, v.x * 1080, 1e-2f);
            EXPECT_NEAR(s.y, v.y * 1920, 1e-2f);
        }
        Destroy(&cam->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheGroundWhereTheProjectionSaysItIs) {
    for (bool ortho : {true, false}) {
        Camera* cam = Tilted(ortho);
        for (const Vector3& ground :
             {Vector3(0, 0, 0), Vector3(3, 0, 4), Vector3(-2.5f, 0, -1.5f)}) {
            SCOPED_TRACE(ortho ? "orthographic" : "perspective");
            Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(ground));
            ASSERT_LT(ray.direction.y, 0);
            float t = -ray.origin.y / ray.direction.y;
            ExpectNear(ray.GetPoint(t), ground);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        }
        Destroy(&cam->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheCameraWithYUpFromTheBottomEdge) {
    // Looking straight down with the camera's up along +z: +x is to the right, +z is up the screen.
    GameObject* go = GameObject::Create("cam");
    go->transform().localPosition = {0, 10, 0};
    go->transform().localRotation = math::Euler(90, 0, 0);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;

    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    // Half the height is 5 units over 960 pixels; the width follows the 9:16 aspect.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {540, 1920, 10});
    ExpectNear(cam->WorldToScreenPoint({5 * 1080.0f / 1920.0f, 0, 0}), {1080, 960, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 0, -5}), {0.5f, 0, 10});

    cam->orthographicSize = 10;  // zooming out halves the distances on screen
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {540, 1440, 10});
}

TEST_F(CameraTest, MatricesForTheBackendAgreeWithTheConversions) {
    for (bool ortho : {true, false}) {
        Camera* cam = Tilted(ortho);
        Matrix4 clipFromWorld = cam->projectionMatrix() * cam->viewMatrix();
        for (const Vector3& p : kPoints) {
            SCOPED_TRACE(ortho ? "orthographic" : "perspective");
            Vector4 clip = clipFromWorld * Vector4(p, 1);
            Vector3 ndc = Vector3(clip) / clip.w;
            Vector3 v = cam->WorldToViewportPoint(p);
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4f);
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4f);
            EXPECT_GT(ndc.z, -1);  // in front of the near plane
            EXPECT_LT(ndc.z, 1);
        }
        Destroy(&cam->gameObject());
        Frames(1);
    }
}

// A view authored for 9:16 keeps its width on a taller phone and its height on a wider screen;
// the conversions and the backend's matrix follow the view that is shown.
TEST_F(CameraTest, ReferenceAspectKeepsTheAuthoredWidthOnNarrowerScreens) {
    Camera* cam = Tilted(true);
    cam->referenceAspect = 9.0f / 16.0f;
    const float authoredHalfWidth = 6.5f * 9.0f / 16.0f;
    struct Case {
        const char* name;
        int width, height;
        float viewSize, halfWidth;
    };
    for (const Case& c : {Case{"9:16", 1080, 1920, 6.5f, authoredHalfWidth},
                          Case{"9:19.5", 1080, 2340, 6.5f * 19.5f / 16.0f, authoredHalfWidth},
                          Case{"9:21", 900, 2100, 6.5f * 21.0f / 16.0f, authoredHalfWidth},
                          Case{"3:4", 1440, 1920, 6.5f, 6.5f * 3.0f / 4.0f}}) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(cam->viewSize(), c.viewSize, 1e-4f);
        EXPECT_FLOAT_EQ(cam->orthographicSize, 6.5f);  // the authored size is left alone
        // The right edge of the picture, through the camera's middle, is halfWidth to the right.
        Vector3 edge = cam->ViewportToWorldPoint({1, 0.5f, 4});
        Vector3 middle = cam->ViewportToWorldPoint({0.5f, 0.5f, 4});
        EXPECT_NEAR(glm::length(edge - middle), c.halfWidth, 1e-3f);
        Vector3 v = cam->WorldToViewportPoint(edge);
        EXPECT_NEAR(v.x, 1, 1e-4f);
        Vector4 clip = cam->projectionMatrix() * cam->viewMatrix() * Vector4(edge, 1);
        EXPECT_NEAR(clip.x / clip.w, 1, 1e-4f);
        Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(edge));
        EXPECT_LT(glm::length(glm::cross(edge - ray.origin, ray.direction)), 1e-3f);
    }
    // Without a reference shape the height alone decides, as before.
    cam->referenceAspect = 0;
    Screen::SetSize(1080, 2340);
    EXPECT_FLOAT_EQ(cam->viewSize(), 6.5f);
}

TEST_F(CameraTest, TargetTextureSetsThePictureSizeAndAspect) {
    Camera* cam = Tilted(true);
    EXPECT_NEAR(cam->aspect(), 1080.0f / 1920.0f, 1e-6f);
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128, 32);
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    Vector3 centre = cam->WorldToScreenPoint(cam->ViewportToWorldPoint({0.5f, 0.5f, 5}));
    ExpectNear(centre, {128, 64, 5});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);

    GameObject* hidden = GameObject::Create("hidden");
    hidden->tag = "MainCamera";
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    GameObject* off = GameObject::Create("off");
    off->tag = "MainCamera";
    off->AddComponent<Camera>()->enabled = false;
    GameObject* on = GameObject::Create("on");
    on->tag = "MainCamera";
    auto* expected = on->AddComponent<Camera>();
    GameObject* later = GameObject::Create("later");
    later->tag = "MainCamera";
    later->AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), expected);
    expected->enabled = false;
    EXPECT_EQ(Camera::main(), later->GetComponent<Camera>());
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    auto* a = GameObject::Create("a")->AddComponent<Camera>();
    auto* b = GameObject::Create("b")->AddComponent<Camera>();
    auto* c = GameObject::Create("c")->AddComponent<Camera>();
    a->depth = 1;
    b->depth = -1;
    c->depth = 1;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

// The per-frame lookups keep their own list of cameras; it must answer as a search of the scene
// would, in the same order, whatever order the cameras were made or turned on in.
TEST_F(CameraTest, ActiveCamerasAreWhatASceneSearchFinds) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Camera>();
    first->AddComponent<Camera>();  // made later, on the earlier object
    second->AddComponent<Camera>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    GameObject::CreateTemplate("template")->AddComponent<Camera>();
    auto same = [] { EXPECT_EQ(Camera::activeCameras(), FindObjectsOfType<Camera>()); };
    same();
    EXPECT_EQ(Camera::activeCameras().size(), 3u);

    hidden->SetActive(true);
    first->SetActive(false);
    same();
    Destroy(second);
    Engine::Get().Frame(1.0 / 60);
    same();
    EXPECT_EQ(Camera::activeCameras(), (std::vector<Camera*>{hidden->GetComponent<Camera>()}));
}

}  // namespace
}  // namespace ph::test
