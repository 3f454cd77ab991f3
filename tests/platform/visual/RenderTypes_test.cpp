/*
 * Checks that render component types and asset loaders can be found by name, that components load
 * their fields from JSON, and that bad definitions are turned down with an error that names the
 * field. Loading goes through the fixture's context, which looks assets up by name in the asset
 * store, so a font has to be loaded before the text or sprite that names it. Errors pile up in a
 * context, so the counts expected depend on which loads share one.
 */
#include "RenderFixture.h"

namespace ph::test {
namespace {

class RenderTypesTest : public RenderTest {};

TEST_F(RenderTypesTest, EveryComponentTypeAndAssetKindIsRegistered) {
    for (const char* type : {"MeshFilter", "MeshRenderer", "SkinnedMeshRenderer", "LineRenderer",
                             "ParticleSystem", "ParticleSystemRenderer", "Animator", "Animation",
                             "Camera", "Light", "TextMesh", "Outline"}) {
        SCOPED_TRACE(type);
        const TypeInfo* info = TypeRegistry::Find(type);
        // A missing type ends the whole test here, as the lines below call through info.
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->create, nullptr);
        // A fresh component dumps its whole field list.
        GameObject* go = GameObject::Create(type);
        Component* c = go->AddComponent(*info);
        EXPECT_EQ(info->dump(*c).size(), info->fieldNames(*c).size());
    }
    for (const char* kind : {"mesh", "material", "animationClip", "animatorController", "font",
                             "sprite", "renderTexture"})
        EXPECT_NE(Assets::LoaderFor(kind), nullptr) << kind;
}

TEST_F(RenderTypesTest, FieldNamesAreTheOnesContentAndTheGameUse) {
    GameObject* go = GameObject::Create("figure");
    // The lists compare in order, so moving a field in a type fails here just as renaming it does.
    auto names = [go](const TypeInfo& t) { return t.fieldNames(*go->AddComponent(t)); };
    EXPECT_EQ(names(Outline::StaticType()),
              (std::vector<std::string>{"outlineLayer", "frontColor", "frontWidth"}));
    EXPECT_EQ(
        names(MeshRenderer::StaticType()),
        (std::vector<std::string>{"sharedMaterials", "castShadow", "bounds", "materialColors"}));
    EXPECT_EQ(names(TextMesh::StaticType()),
              (std::vector<std::string>{"text", "font", "fontSize", "characterSize", "lineSpacing",
                                        "anchor", "alignment", "color"}));
}

TEST_F(RenderTypesTest, ComponentsLoadFromContentFieldsWithAssetsByName) {
    auto font =
        LoadAsset<Font>("Label", Json::parse(R"({"file": "DejaVuSans-Bold.ttf", "size": 48})"));
    ASSERT_NE(font, nullptr);
    auto* text = GameObject::Create("count")->AddComponent<TextMesh>();
    TextMesh::StaticType().load(
        *text, Json::parse(R"({"text": "5", "font": "Label", "anchor": "LowerCenter"})"), ctx);
    EXPECT_TRUE(ctx.errors().empty());
    EXPECT_EQ(text->font, font);
    EXPECT_EQ(text->anchor, TextAnchor::LowerCenter);
    // The content sets no fontSize, so the size comes from the font, 48.
    EXPECT_EQ(text->effectiveFontSize(), 48);

    auto* outline = GameObject::Create("o")->AddComponent<Outline>();
    Outline::StaticType().load(
        *outline, Json::parse(R"({"outlineLayer": 1, "frontColor": [1, 0.92156863, 0.015686275]})"),
        ctx);
    EXPECT_EQ(outline->outlineLayer, 1);
    // Three numbers are enough for a colour; the alpha left out becomes 1.
    EXPECT_EQ(outline->frontColor, (Color{1, 0.92156863f, 0.015686275f, 1}));

    auto* cam = GameObject::Create("c")->AddComponent<Camera>();
    // Loading goes on past the missing texture, so the unknown field is reported as well, after
    // it.
    Camera::StaticType().load(*cam, Json::parse(R"({"targetTexture": "Particles", "fov": 30})"),
                              ctx);
    ASSERT_EQ(ctx.errors().size(), 2u);
    EXPECT_NE(ctx.errors()[0].find("no renderTexture named \"Particles\""), std::string::npos);
    EXPECT_NE(ctx.errors()[1].find("fov: unknown field of Camera"), std::string::npos);
}

TEST_F(RenderTypesTest, SpritesAreShapesOrGlyphs) {
    // Stored first under the name Icons, since the glyph sprites below that name it are resolved
    // through the store.
    ASSERT_NE(LoadAsset<Font>("Icons", Json::parse(R"({"file": "DejaVuSans.ttf"})")), nullptr);
    auto heart = LoadAsset<Sprite>(
        "Heart", Json::parse(R"({"shape": "Glyph", "font": "Icons", "codepoint": "♥"})"));
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->codepoint, 0x2665);
    auto coin = LoadAsset<Sprite>(
        "Coin", Json::parse(R"({"shape": "Coin", "size": [96, 96], "color": "#ffcc00",
                                                          "outlineColor": "#aa7700", "outlineWidth": 4})"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, SpriteShape::Coin);
    EXPECT_EQ(coin->size, Vector2(96, 96));

    struct Bad {
        const char* json;
        const char* error;
    };
    const Bad cases[] = {
        {R"({"shape": "Glyph", "codepoint": 65})", "font: a glyph sprite needs a font"},
        {R"({"shape": "Glyph", "font": "Icons"})", "codepoint: a glyph sprite needs a codepoint"},
        {R"({"shape": "Glyph", "font": "Icons", "codepoint": "ab"})",
         "\"ab\" is not a single character"},
        {R"({"shape": "Hexagon"})", "\"Hexagon\" is not a SpriteShape"},
        {R"({"shape": "Star", "points": 2})", "points: must be at least 3"},
        {R"({"size": [0, 10]})", "size: width and height must be above 0"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.json);
        // A context of its own per case, so that errors()[0] belongs to this definition and not to
        // an earlier one.
        AssetContext local;
        EXPECT_EQ(Sprite::Load("S", Json::parse(b.json), local), nullptr);
        ASSERT_FALSE(local.errors().empty());
        EXPECT_NE(local.errors()[0].find(b.error), std::string::npos) << local.errors()[0];
    }
    EXPECT_EQ(SingleCodepoint("A"), 65);
    // Four UTF-8 bytes make one character: the payload bits 0, 1F, 12 and 0E join to 0x1F48E.
    EXPECT_EQ(SingleCodepoint("\xF0\x9F\x92\x8E"), 0x1F48E);
    // A three-byte sequence cut off after two is no character, which gives -1.
    EXPECT_EQ(SingleCodepoint("\xE2\x99"), -1);
}

TEST_F(RenderTypesTest, FontsAndRenderTexturesCheckTheirSizes) {
    AssetContext local;
    EXPECT_EQ(Font::Load("F", Json::parse(R"({"file": "", "size": 0})"), local), nullptr);
    // The empty file and the size of 0 are each reported; loading does not end at the first error.
    EXPECT_EQ(local.errors().size(), 2u);
    auto rt = LoadAsset<RenderTexture>(
        "Particles", Json::parse(R"({"width": 256, "height": 256, "depth": 32})"));
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->depth, 32);
    EXPECT_EQ(RenderTexture::Load("R", Json::parse(R"({"width": -1, "depth": 8})"), local),
              nullptr);
    // The same context still holds the two font errors, and width -1 and depth 8 add two more; the
    // height left out adds none.
    EXPECT_EQ(local.errors().size(), 4u);
}

}  // namespace
}  // namespace ph::test
