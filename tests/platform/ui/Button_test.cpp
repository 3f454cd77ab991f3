/*
 * Checks how a button tints its target graphic, finds its image and answers clicks made by code.
 * The button's state picks a tint, which is multiplied into the graphic's draw colour while the
 * graphic's own colour stays as set. The fixture builds one button on an image and runs a frame,
 * so that the target is in place before a test starts.
 */
#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        picture = MakeAt<Image>("SoundButton", canvas, {0, 0, 200, 200});
        picture->sprite = "sound_on";
        picture->color = Color{1, 0.5f, 0.5f, 1};
        button = picture->gameObject().AddComponent<Button>();
        button->normalColor = Color{1, 1, 1, 1};
        button->pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
        button->disabledColor = Color{1, 1, 1, 0.5f};
        MakeEventSystem();
        Frame();
    }

    GameObject* canvas = nullptr;
    Image* picture = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, TargetGraphicTakesTheTintOfTheButtonsState) {
    EXPECT_EQ(button->targetGraphic.get(), picture);  // found on its own object
    EXPECT_EQ(picture->drawColor(), (Color{1, 0.5f, 0.5f, 1}));

    Down({100, 100});
    EXPECT_EQ(button->transitionColor(), button->pressedColor);
    // Channel by channel, (1, 0.5, 0.5, 1) times the pressed tint (0.5, 0.5, 0.5, 1).
    EXPECT_EQ(picture->drawColor(), (Color{0.5f, 0.25f, 0.25f, 1}));
    Up({100, 100});
    EXPECT_EQ(button->transitionColor(), button->normalColor);

    button->interactable = false;
    // No frame is run in between: the draw colour follows the state at once.
    EXPECT_EQ(picture->drawColor(), (Color{1, 0.5f, 0.5f, 0.5f}));
    button->transition = SelectionTransition::None;
    // Without a transition the tint is dropped, although the button is still disabled.
    EXPECT_EQ(picture->drawColor(), picture->color);
}

TEST_F(ButtonTest, AnotherTargetGraphicIsTintedInstead) {
    auto* icon = MakeAt<Image>("Icon", &button->gameObject(), {50, 50, 100, 100});
    button->targetGraphic = icon;
    Frame();  // the frame's pass picks up the new target
    button->interactable = false;
    EXPECT_FLOAT_EQ(icon->drawColor().a, 0.5f);
    // The former target must lose the tint, not just stop receiving new ones.
    EXPECT_FLOAT_EQ(picture->drawColor().a, 1.0f);
}

TEST_F(ButtonTest, ItsPictureIsItsImagesSprite) {
    ASSERT_TRUE(button->image());
    button->image()->sprite = "sound_off";
    EXPECT_EQ(picture->sprite, "sound_off");

    auto* bare = MakeAt<Button>("Bare", canvas, {300, 0, 100, 100});
    EXPECT_FALSE(bare->image());
    // With no image on the object, the empty handle throws on access instead of reaching through a
    // null pointer.
    EXPECT_THROW(bare->image()->sprite = "x",
                 NullReferenceError);  // a logged error inside a callback
}

TEST_F(ButtonTest, ClickByCodeActsLikeATap) {
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // Looks the method up by name in the type's table, so the click is tested through that route
    // as well as directly.
    const MethodEntry* click = Button::StaticType().methods.Find("Click");
    ASSERT_NE(click, nullptr);
    click->call(*button, {});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    button->Click();
    // Still 1: a button that isn't interactable ignores clicks by code too.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ph::test
