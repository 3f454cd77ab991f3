/*
 * Tests a slider from both sides: values set by code, which must clamp, round and move the fill
 * and handle, and touches, which must turn a position on the track into a value. A listener in the
 * fixture records each reported change, so the tests can check the events as well as the value.
 * The last test loads a slider from JSON and sends its event through a scene binding.
 */
#include <cmath>

#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

class SliderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // The track spans x 100..900 and y 100..140. The positions and fractions in the tests
        // below are worked out from these 800 pixels.
        auto* track = MakeAt<Image>("SpeedSlider", canvas, {100, 100, 800, 40});
        slider = track->gameObject().AddComponent<Slider>();
        fill = MakeAt("Fill", &slider->gameObject(), {0, 0, 0, 0});
        // The fill starts with no width but is stretched over the track's full height, hence the
        // height of 40 in the rectangles expected later.
        fill->anchorMax = Vector2(0, 1);
        handle = MakeAt("Handle", &slider->gameObject(), {0, 0, 20, 40});
        // With the pivot in the middle of its width, the handle's position.x is its centre and can
        // be compared directly with the value's place on the track.
        handle->pivot = Vector2(0.5f, 0);
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
        MakeEventSystem();
        Frame();
    }

    GameObject* canvas = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, SetValueClampsAndReportsChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
        bool fires;
    };
    // The rows run in order on one slider, and each starts from the value the row before left. The
    // second 0.5 is silent only because of the first, and the NAN row expects the 0 set just above
    // it.
    const Case cases[] = {
        {0, 1, false, 0.5f, 0.5f, true},
        {0, 1, false, 0.5f, 0.5f, false},  // unchanged: no event
        {0, 1, false, 1.5f, 1, true},
        {0, 1, false, -3, 0, true},
        {0, 1, false, NAN, 0, false},  // ignored
        {0, 10, true, 2.5f, 2, true},  // halves round to the even neighbour
        {0, 10, true, 3.5f, 4, true},
        {0, 10, true, 7.4f, 7, true},
        {0, 10, true, 99, 10, true},
        {2, 0, false, 5, 2, true},  // a reversed range still clamps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " in " << c.min << ".." << c.max);
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // Cleared after the range is changed, so that only what SetValue itself reports is
        // compared.
        seen.clear();
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected);
        EXPECT_EQ(seen, c.fires ? std::vector<float>{c.expected} : std::vector<float>{});
    }

    slider->minValue = 0;
    slider->maxValue = 4;
    slider->wholeNumbers = false;
    seen.clear();
    slider->SetValueWithoutNotify(3);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.25f);
    // A quarter of 800 is 200 pixels, so the fill runs from 100 to 300 and the handle stands at
    // 300.
    ExpectRect(fill->GetScreenRect(), 100, 100, 200, 40);
    EXPECT_NEAR(handle->transform().position().x, 300, 1e-3f);
    slider->direction = SliderDirection::RightToLeft;
    slider->SetValue(0.75f);
    // Now 0.75 is measured from the right edge at 900: the fill is 600 wide and starts at 300. The
    // handle lands on the same x as before, so it is the fill that tells the two directions apart.
    ExpectRect(fill->GetScreenRect(), 300, 100, 600, 40);
    EXPECT_NEAR(handle->transform().position().x, 300, 1e-3f);
}

TEST_F(SliderTest, DraggingAlongTheTrackSetsTheValue) {
    // (300 - 100) / 800 = 0.25. The press alone sets the value, before any movement.
    Down({300, 120});  // a quarter along the handle's track (the slider itself)
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Move({700, 300});  // off the slider vertically: still its drag
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Up({2000, 300});  // released past the end
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f}));

    Move({300, 120});  // no finger down: nothing
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    slider->interactable = false;
    // This tap would set 0.25 on a slider that reacts.
    Tap({300, 120});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderTest, VerticalSlidersReadTheYAxis) {
    auto* rt = slider->GetComponent<RectTransform>();
    rt->sizeDelta = Vector2(40, 400);
    slider->direction = SliderDirection::TopToBottom;
    slider->minValue = 0;
    slider->maxValue = 8;
    slider->wholeNumbers = true;
    // 60 / 400 is 0.15 from the bottom, so 0.85 from the top; 0.85 * 8 = 6.8, which rounds to 7.
    Down({120, 160});  // 60 px up a 400 px track, from the top: 85 %
    EXPECT_EQ(slider->value(), 7);
    Up({120, 160});
}

TEST_F(SliderTest, AValueLoadedOutOfRangeIsClampedWhenShownAndItsEventIsBindable) {
    GameObject* go = GameObject::Create("Loaded", &canvas->transform());
    // Inactive while it is loaded and bound, so the out-of-range 5 is first dealt with when the
    // object is shown, with the binding already in place to notice an event.
    go->SetActive(false);
    go->AddComponent<RectTransform>();
    auto* loaded = go->AddComponent<Slider>();
    auto* group = go->AddComponent<CanvasGroup>();
    PlainLoadContext ctx;
    LoadFields(Json::parse(R"({"minValue": 0, "maxValue": 2, "value": 5, "wholeNumbers": false})"),
               *loaded, ctx, "Slider");
    ASSERT_FALSE(ctx.failed());
    // A binding without a fixed argument passes the new value on.
    EventBinding b;
    b.target = go;
    b.component = "CanvasGroup";
    b.method = "SetAlpha";
    loaded->onValueChanged.bindings.push_back(b);

    go->SetActive(true);
    EXPECT_EQ(loaded->value(), 2);
    EXPECT_FLOAT_EQ(group->alpha, 1);  // clamping on show is not a change the game hears of
    loaded->SetValue(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

}  // namespace
}  // namespace ph::test
