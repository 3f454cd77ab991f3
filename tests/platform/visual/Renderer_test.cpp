/*
 * Checks how a renderer hands out materials: reading through material or materials swaps the
 * shared material in a slot for the renderer's own copy, while the shared accessors and the
 * setters leave things as given. The tests tell copies from shared ones by pointer and by the
 * (Instance) suffix, and change a copy's colour to prove that its source is untouched. World
 * bounds, the parts of a skinned figure and the checks on material definitions are covered as
 * well.
 */
#include "RenderFixture.h"

namespace ph::test {
namespace {

class RendererTest : public RenderTest {
  protected:
    void SetUp() override {
        // The base set-up clears the asset store and registers the render types, so it has to run
        // before anything is loaded.
        RenderTest::SetUp();
        red = LoadAsset<Material>("Red", Json::parse(R"({"color": [1, 0, 0]})"));
        blue =
            LoadAsset<Material>("Blue", Json::parse(R"({"color": "#0000ff", "shading": "Unlit"})"));
        ASSERT_TRUE(red && blue) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
    }
    MeshRenderer* MakeRenderer(const char* name, std::vector<std::shared_ptr<Material>> mats) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->sharedMaterials = std::move(mats);
        return r;
    }
    std::shared_ptr<Material> red, blue;
};

TEST_F(RendererTest, FirstAccessMakesAnOwnCopyAndLaterAccessReturnsIt) {
    MeshRenderer* a = MakeRenderer("a", {red});
    MeshRenderer* b = MakeRenderer("b", {red});

    // This read already puts the copy into the slot, which is why sharedMaterial gives the same
    // pointer below.
    std::shared_ptr<Material> own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, red);
    EXPECT_EQ(own->name, "Red (Instance)");
    EXPECT_EQ(own->color, red->color);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);  // the copy is what the renderer draws now

    own->color = {0, 1, 0, 1};
    EXPECT_EQ(red->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b->sharedMaterial(), red);
    EXPECT_NE(b->material(), own);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotOnceAndAgainAfterASharedOneIsPutBack) {
    MeshRenderer* r = MakeRenderer("r", {red, blue, nullptr});
    std::vector<std::shared_ptr<Material>> first = r->materials();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->name, "Red (Instance)");
    EXPECT_EQ(first[1]->name, "Blue (Instance)");
    EXPECT_EQ(first[2], nullptr);
    EXPECT_EQ(r->materials(), first);

    // The game's recolouring: take the own list, put a shared material into slot 0, assign back.
    std::vector<std::shared_ptr<Material>> list = r->materials();
    list[0] = blue;
    r->SetMaterials(list);
    EXPECT_EQ(r->sharedMaterials[0], blue);

    // Ownership is kept per material: slot 0 now holds the shared blue and is copied, slot 1 holds
    // an own copy and is left.
    std::vector<std::shared_ptr<Material>> again = r->materials();
    EXPECT_NE(again[0], blue);
    EXPECT_EQ(again[0]->name, "Blue (Instance)");
    EXPECT_EQ(again[1], first[1]);  // still this renderer's own copy, not copied twice
    again[0]->color = {0, 0, 0, 1};
    EXPECT_EQ(blue->color, (Color{0, 0, 1, 1}));
}

TEST_F(RendererTest, AnInstantiatedRendererMakesItsOwnCopyLater) {
    MeshRenderer* original = MakeRenderer("original", {red});
    std::shared_ptr<Material> originalOwn = original->material();
    originalOwn->color = {0.5f, 0.5f, 0.5f, 1};

    // The new renderer starts with a pointer to the original's own material but does not count it
    // as its own, so its first material() call copies it.
    MeshRenderer* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), originalOwn);  // copied as it was at the time

    std::shared_ptr<Material> copyOwn = copy->material();
    EXPECT_NE(copyOwn, originalOwn);
    EXPECT_EQ(copyOwn->name, "Red (Instance)");  // one suffix, however often copied
    EXPECT_EQ(copyOwn->color, originalOwn->color);
    copyOwn->color = {0, 1, 0, 1};
    EXPECT_EQ(originalOwn->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(original->material(), originalOwn);
}

TEST_F(RendererTest, SettingMaterialsPutsThemInAsTheyAre) {
    MeshRenderer* r = MakeRenderer("r", {});
    // With no slots there is nothing to copy, so the result is null and no slot is made.
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_TRUE(r->materials().empty());
    // Setting on an empty list makes slot 0 and stores the pointer itself, with no instance made.
    r->SetMaterial(blue);
    EXPECT_EQ(r->sharedMaterial(), blue);
    r->SetSharedMaterial(red);
    EXPECT_EQ(r->sharedMaterials, (std::vector<std::shared_ptr<Material>>{red}));
}

TEST_F(RendererTest, MeshRendererBoundsFollowTheObjectIntoTheWorld) {
    GameObject* go = GameObject::Create("box");
    go->AddComponent<MeshFilter>()->mesh = primitive::Cube({2, 1, 1});
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform().localPosition = {10, 0, 0};
    go->transform().localScale = {1, 3, 1};
    go->transform().localRotation = math::Euler(0, 90, 0);  // the 2-unit side now runs along z

    Bounds b = r->bounds();
    ExpectNear(b.center, {10, 0, 0});
    // The 2 by 1 by 1 box scales to 2 by 3 by 1, and the quarter turn about y swaps x and z,
    // giving 1 by 3 by 2.
    ExpectNear(b.size(), {1, 3, 2});

    go->GetComponent<MeshFilter>()->mesh = nullptr;
    EXPECT_EQ(r->bounds().extents, Vector3(0));
}

TEST_F(RendererTest, SkinnedRendererDressesItsPartsFromItsMaterialList) {
    GameObject* figure = GameObject::Create("Cubeman");
    auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
    GameObject* body = GameObject::Create("Body", &figure->transform());
    GameObject* arm = GameObject::Create("ArmL", &body->transform());
    body->AddComponent<MeshFilter>()->mesh = primitive::Cube();
    arm->AddComponent<MeshFilter>()->mesh = primitive::Cube({0.2f, 1, 0.2f});
    arm->transform().localPosition = {2, 0, 0};
    skin->sharedMaterials = {red, blue};
    // Each part pairs a mesh filter with an index into the material list, so Body wears slot 0 and
    // ArmL slot 1.
    skin->bodyParts = {{body->GetComponent<MeshFilter>(), 0}, {arm->GetComponent<MeshFilter>(), 1}};

    auto mats = skin->materials();
    mats[0] = blue;
    skin->SetMaterials(mats);
    EXPECT_EQ(skin->PartMaterial(0), blue);
    EXPECT_EQ(skin->PartMaterial(1)->name, "Blue (Instance)");
    // There are two parts, so index 5 is out of range and gives null.
    EXPECT_EQ(skin->PartMaterial(5), nullptr);

    Bounds b = skin->bounds();
    ExpectNear(b.min(), {-0.5f, -0.5f, -0.5f});
    // The arm sits at x = 2 and is 0.2 wide, so the box ends at 2.1.
    ExpectNear(b.max(), {2.1f, 0.5f, 0.5f});

    // A copied figure wears its own parts, not the original's.
    GameObject* copy = Instantiate(*figure);
    auto* copiedSkin = copy->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(copiedSkin->bodyParts.size(), 2u);
    EXPECT_EQ(copiedSkin->bodyParts[1].part.get(),
              copy->transform().Find("Body/ArmL")->gameObject().GetComponent<MeshFilter>());
    EXPECT_EQ(copiedSkin->bodyParts[1].material, 1);
}

TEST_F(RendererTest, MaterialDefinitionsAreCheckedKeyByKey) {
    auto glow = LoadAsset<Material>(
        "Glow", Json::parse(R"({"color": [1, 1, 0, 0.5], "emissionColor": [1, 1, 1],
                                                           "shading": "Transparent", "texture": "Star"})"));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->name, "Glow");
    EXPECT_EQ(glow->shading, Shading::Transparent);
    EXPECT_EQ(glow->color, (Color{1, 1, 0, 0.5f}));
    // No asset named Star is loaded here; the material just keeps the name and reports no error.
    EXPECT_EQ(glow->texture, "Star");

    EXPECT_EQ(
        LoadAsset<Material>("Bad", Json::parse(R"({"colour": [1, 0, 0], "shading": "Shiny"})")),
        nullptr);
    ASSERT_EQ(ctx.errors().size(), 2u);
    // The unknown key is reported after the bad value of a known one, and neither error hides the
    // other.
    EXPECT_NE(ctx.errors()[0].find("shading"), std::string::npos);
    EXPECT_NE(ctx.errors()[1].find("colour: unknown field of material"), std::string::npos);
}

}  // namespace
}  // namespace ph::test
