/*
 * Builds small scenes in front of a fixed camera, renders them and checks the colours of the
 * resulting picture, for text in the world, particles, blended quads and layer masks. The fixture
 * sets up the camera before each test, and the tests add their own objects before calling Render.
 * OnScreen then turns world positions into the pixels to look at, so the checks follow the camera
 * rather than fixed coordinates. Most checks ask what share of a small box has a given colour,
 * which leaves room for soft edges.
 */
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

// A camera looking straight down +z at the origin, 4 units tall.
class WorldItemsTest : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it builds a scene.
        if (IsSkipped()) return;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        camera->orthographic = true;
        // Half the height of the view: 2 shows y from -2 to 2.
        camera->orthographicSize = 2;
        camera->backgroundColor = {0, 0, 0, 1};
    }
    // Each call makes a new material, so changing one object's colour cannot reach another's.
    static std::shared_ptr<Material> Flat(Color c, Shading s = Shading::Unlit) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->shading = s;
        return m;
    }
    Camera* camera = nullptr;
};

TEST_F(WorldItemsTest, ThreeDTextShowsItsGlyphsAroundItsPosition) {
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<TextMesh>();
    text->text = "HOP";
    text->fontSize = 48;
    text->characterSize = 0.2f;  // 48 px tall glyphs are about a unit
    text->color = {1, 0.8f, 0, 1};
    Picture p = Render();
    p.Dump("world_text");
    Vector2 mid = OnScreen({0, 0, 0});
    // Glyphs cover only part of their box, so a tenth of it in the text's colour is enough; the
    // picture's corner below must have none.
    EXPECT_GT(p.ShareExact(int(mid.x) - 60, int(mid.y) - 40, 120, 80, text->color, 0.1f), 0.1f);
    EXPECT_EQ(p.ShareExact(0, 0, 100, 100, text->color, 0.1f), 0.0f);
}

TEST_F(WorldItemsTest, ParticlesShowAsDotsOfTheirColourTintedByTheMaterial) {
    GameObject* go = GameObject::Create("Burst");
    go->transform().localPosition = {1, 0, 0};
    auto* system = go->AddComponent<ParticleSystem>();
    // With no speed and a tiny radius the particles stay piled up at the object's position, where
    // the sample below looks for them.
    system->startSpeed = FloatRange(0.0f);
    system->startSize = FloatRange(0.8f);
    system->startColor = {1, 1, 1, 1};
    system->radius = 0.01f;
    system->bursts = {{0, 5}};
    // White particles times this magenta give magenta, so the colour seen must come from the
    // material.
    go->AddComponent<ParticleSystemRenderer>()->sharedMaterials = {Flat({1, 0, 1, 1})};
    Picture p = Render(2);
    ASSERT_GT(system->particleCount(), 0);
    Vector2 at = OnScreen({1, 0, 0});
    EXPECT_GT(p.ShareExact(int(at.x) - 5, int(at.y) - 5, 10, 10, {1, 0, 1, 1}), 0.9f);
    // The mirrored point has no particles, which catches dots drawn without the object's position.
    Vector2 left = OnScreen({-1, 0, 0});
    EXPECT_EQ(p.ShareExact(int(left.x) - 5, int(left.y) - 5, 10, 10, {1, 0, 1, 1}), 0.0f);
}

TEST_F(WorldItemsTest, TransparentMaterialsBlendOverWhatIsBehind) {
    auto quad = primitive::Quad({2, 2});
    GameObject* back = GameObject::Create("Back");
    // The camera looks along +z from -10, so z = 1 lies behind the front quad at 0.
    back->transform().localPosition = {0, 0, 1};
    back->AddComponent<MeshFilter>()->mesh = quad;
    back->AddComponent<MeshRenderer>()->sharedMaterials = {Flat({0, 0, 1, 1})};
    GameObject* front = GameObject::Create("Front");
    front->AddComponent<MeshFilter>()->mesh = quad;
    front->AddComponent<MeshRenderer>()->sharedMaterials = {
        Flat({1, 0, 0, 0.5f}, Shading::Transparent)};
    Picture p = Render();
    Vector2 mid = OnScreen({0, 0, 0});
    Color c = p.At(int(mid.x), int(mid.y));
    // Half of red over blue: red is 1 * 0.5 + 0 * 0.5 and blue 0 * 0.5 + 1 * 0.5, both 0.5.
    EXPECT_NEAR(c.r, 0.5f, 0.05f);
    EXPECT_NEAR(c.b, 0.5f, 0.05f);
}

TEST_F(WorldItemsTest, CullingMasksAndMaterialSlotsDecideWhatShows) {
    auto quad = primitive::Quad({1, 1});
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->layer = 3;
    hidden->transform().localPosition = {-1, 0, 0};
    hidden->AddComponent<MeshFilter>()->mesh = quad;
    hidden->AddComponent<MeshRenderer>()->sharedMaterials = {Flat({0, 1, 0, 1})};
    GameObject* shown = GameObject::Create("Shown");
    shown->transform().localPosition = {1, 0, 0};
    shown->AddComponent<MeshFilter>()->mesh = quad;
    auto* renderer = shown->AddComponent<MeshRenderer>();
    renderer->sharedMaterials = {Flat({0, 1, 0, 1})};
    // Clears bit 3 alone, so layer 3 is left out and the other layers still show.
    camera->cullingMask.value = ~(1 << 3);
    renderer->material()->color = {1, 1, 0, 1};  // an own copy: the shared one stays green

    Picture p = Render();
    Vector2 a = OnScreen({-1, 0, 0}), b = OnScreen({1, 0, 0});
    EXPECT_EQ(p.ShareExact(int(a.x) - 5, int(a.y) - 5, 10, 10, {0, 1, 0, 1}), 0.0f);
    EXPECT_GT(p.ShareExact(int(b.x) - 5, int(b.y) - 5, 10, 10, {1, 1, 0, 1}), 0.95f);
}

}  // namespace
}  // namespace ph::test
