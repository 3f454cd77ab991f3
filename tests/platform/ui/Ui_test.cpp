/*
 * Checks that the UI types can be found in the type registry by name, with the fields, methods and
 * dump they should expose, and that a graphic lacking a RectTransform leaves a message in the log.
 * The tests run on the UiTest fixture under an alias, so each starts from a reset engine with the
 * core and UI types registered and an empty log.
 */
#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

using UiTypesTest = UiTest;

TEST_F(UiTypesTest, EveryUiTypeIsRegisteredWithItsFieldsAndMethods) {
    struct Case {
        const char* type;
        std::vector<std::string> someFields;
        std::vector<std::string> methods;
    };
    const Case cases[] = {
        {"Canvas",
         {"referenceResolution", "matchWidthOrHeight", "sortingOrder", "scaleFactor"},
         {"SetSortingOrder"}},
        {"RectTransform",
         {"anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot", "rect"},
         {}},
        {"Image",
         {"color", "raycastTarget", "sprite", "type", "fillAmount", "preserveAspect"},
         {"SetSprite"}},
        {"RawImage", {"color", "texture", "uvRect"}, {"SetTexture"}},
        {"Text", {"color", "text", "font", "fontSize", "alignment", "bestFit"}, {"SetText"}},
        {"Button",
         {"interactable", "targetGraphic", "pressedColor", "onClick", "isPressed"},
         {"Click", "SetInteractable"}},
        {"Slider",
         {"interactable", "fillRect", "handleRect", "minValue", "value", "onValueChanged"},
         {"SetValue"}},
        {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}, {"SetAlpha"}},
        {"EventSystem", {"pressed"}, {}},
    };
    // One object takes a component of each type in turn, so the components pile up on it in table
    // order.
    GameObject* go = GameObject::Create("Holder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* type = TypeRegistry::Find(c.type);
        // An ASSERT ends the whole test at the first type that fails it, because the lines below
        // use the pointer; a failed EXPECT lets the other checks go on.
        ASSERT_NE(type, nullptr);
        Component* made = go->AddComponent(*type);
        ASSERT_NE(made, nullptr);
        std::vector<std::string> names = type->fieldNames(*made);
        for (const std::string& f : c.someFields)
            EXPECT_NE(std::find(names.begin(), names.end(), f), names.end()) << f;
        for (const std::string& m : c.methods)
            EXPECT_NE(type->methods.Find(m), nullptr) << m;
        EXPECT_TRUE(type->dump(*made).is_object());
    }
    // The abstract bases are reached through their concrete types only.
    EXPECT_EQ(TypeRegistry::Find("Graphic"), nullptr);
    EXPECT_EQ(Graphic::StaticType().create, nullptr);
    EXPECT_EQ(Selectable::StaticType().create, nullptr);
}

// SetUp cleared the log, so the message found here stems from this test's own object.
TEST_F(UiTypesTest, AGraphicWithoutARectTransformIsReported) {
    GameObject::Create("Stray")->AddComponent<Text>();
    Frame();
    EXPECT_TRUE(
        Log::Contains("Text on 'Stray' has no RectTransform: it has no size and takes no touches"));
}

}  // namespace
}  // namespace ph::test
