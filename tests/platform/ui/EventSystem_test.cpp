/*
 * Drives a button with simulated touches and counts the clicks that come out. The fixture builds a
 * canvas, a button with a label over it and an event system; the tests then press, move and
 * release at fixed points, and a listener raises a counter. Because that counter runs on through a
 * test, each expected value includes the clicks before it. Further tests cover scene bindings,
 * frame order, throwing listeners, the pointer-over-UI query and which event system is current.
 */
#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {

// Counts clicks that reach it through a scene binding, and notes what its Update saw.
class ClickProbe : public Component {
    PH_COMPONENT(ClickProbe)
  public:
    int clicks = 0;
    // Stays at -1 until Update has run, which keeps "never updated" apart from "updated and saw no
    // click".
    int clicksSeenByUpdate = -1;
    template <class M>
    static void methods(M& m) {
        // The string is the name a binding looks the method up by, so it has to match the
        // binding's method text.
        m("Count", &ClickProbe::Count);
    }
    void Count() { ++clicks; }
    void Update() override { clicksSeenByUpdate = clicks; }
};
PH_DEFINE_COMPONENT(ClickProbe)

namespace {

class EventSystemTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Registered so that a binding can name the component by the string "ClickProbe".
        TypeRegistry::Register<ClickProbe>();
        canvas = MakeCanvas("Canvas");
        auto* picture = MakeAt<Image>("PlayButton", canvas, {100, 100, 300, 200});
        button = picture->gameObject().AddComponent<Button>();
        MakeAt<Image>("Label", &button->gameObject(),
                      {20, 20, 100, 50});  // a child over the button
        button->onClick.AddListener([this] { ++clicks; });
        events = MakeEventSystem();
        Frame();
    }

    GameObject* canvas = nullptr;
    Button* button = nullptr;
    EventSystem* events = nullptr;
    int clicks = 0;
};

// The button covers 100..400 by 100..300 and its label 120..220 by 120..170. So (200, 200) is on
// the button but above the label, (130, 130) is on both, and (700, 900) is on neither.
const Vector2 kOnButton(200, 200), kOnLabel(130, 130), kOffButton(700, 900);

TEST_F(EventSystemTest, DownAndUpOnTheSameButtonClicksOnce) {
    Down(kOnButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(events->pressedObject().get(), &button->gameObject());
    Move({350, 250});
    EXPECT_TRUE(button->isPressed());
    Up({360, 260});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(events->pressedObject());
    // Idle frames after the release must not deliver the same click again.
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);

    Tap(kOnLabel);  // the topmost hit is the label; its nearest button takes the touch
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ReleasingAwayFromTheButtonDoesNotClick) {
    Down(kOnButton);
    Move(kOffButton);
    EXPECT_FALSE(button->isPressed());  // the pressed look goes while the finger is off
    Up(kOffButton);
    EXPECT_EQ(clicks, 0);

    Down(kOffButton);  // pressed elsewhere and slid onto the button
    Move(kOnButton);
    EXPECT_FALSE(button->isPressed());
    Up(kOnButton);
    EXPECT_EQ(clicks, 0);

    Down(kOnButton);  // slid off and back on: still this button's touch
    Move(kOffButton);
    Move(kOnButton);
    EXPECT_TRUE(button->isPressed());
    Up(kOnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ControlsThatDoNotReactAreNotClicked) {
    button->interactable = false;
    Down(kOnButton);
    EXPECT_FALSE(button->isPressed());
    Up(kOnButton);
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    // The group sits on the canvas, not on the button, so this also checks that its setting
    // reaches down to descendants.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(kOnButton);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;

    Down(kOnButton);  // switched off while held
    button->SetInteractable(false);
    Up(kOnButton);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);

    Down(kOnButton);  // hidden while held
    button->gameObject().SetActive(false);
    Up(kOnButton);
    button->gameObject().SetActive(true);
    EXPECT_EQ(clicks, 0);

    // The counter was still 0 after all the refused touches, and this plain tap shows that none of
    // them left the button stuck.
    Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheTopmostHitDecides) {
    // The cover has no button of its own, yet it swallows the tap: the search for a button goes up
    // from the topmost hit and does not fall through to what lies beneath.
    auto* cover = MakeAt<Image>("Cover", canvas, {0, 0, 1080, 1920});  // drawn over the button
    Tap(kOnButton);
    EXPECT_EQ(clicks, 0);
    cover->raycastTarget = false;
    Tap(kOnButton);
    EXPECT_EQ(clicks, 1);

    auto* upper = MakeAt<Button>("Upper", canvas, {150, 150, 100, 100});
    // Upper has no graphic itself, so its child picture is what gets hit, and the touch is then
    // handed up to the button.
    MakeAt<Image>("UpperPicture", &upper->gameObject(), {0, 0, 100, 100});
    int upperClicks = 0;
    upper->onClick.AddListener([&upperClicks] { ++upperClicks; });
    Tap(kOnButton);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClicksRunBindingsBeforeTheFramesUpdate) {
    auto* probe = GameObject::Create("Probe")->AddComponent<ClickProbe>();
    EventBinding b;
    b.target = &probe->gameObject();
    b.component = "ClickProbe";
    b.method = "Count";
    button->onClick.bindings.push_back(b);
    Frame();
    Down(kOnButton);
    // The release is fed by hand so that the single Frame() below both delivers the click and runs
    // Update. With the opposite order, clicksSeenByUpdate would still be 0.
    InputFeed::PointerUp(0, kOnButton);
    Frame();
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->clicksSeenByUpdate, 1);  // the same frame's Update already sees the click
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WithoutAnEventSystemTouchesDoNotReachTheUi) {
    events->enabled = false;
    Tap(kOnButton);
    EXPECT_EQ(clicks, 0);
    events->enabled = true;
    // The count becomes 1 and not 2, so the tap made while the system was off was dropped, not
    // saved for later.
    Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndPlayGoesOn) {
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Log::Contains("Exception in Button.onClick on 'PlayButton': boom"));
    // A second tap shows that the exception left neither the button nor its counting listener
    // unusable.
    Tap(kOnButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PointerOverUiFollowsThePrimaryTouch) {
    EXPECT_FALSE(events->IsPointerOverGameObject());  // no touch at all

    Down(kOnButton);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(3));  // no such finger
    Move(kOffButton);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // The release point counts, not the last move: the finger was off the button before it came up
    // on the label.
    Up(kOnLabel);
    EXPECT_TRUE(events->IsPointerOverGameObject());  // the frame it comes up
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // Works without a finger down; the two hits are the label and the button's picture.
    EXPECT_EQ(events->RaycastAll(kOnLabel).size(), 2u);
}

TEST_F(EventSystemTest, CurrentIsTheLatestEnabledEventSystem) {
    EXPECT_EQ(EventSystem::current().get(), events);
    EventSystem* second = MakeEventSystem();
    EXPECT_EQ(EventSystem::current().get(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current().get(), events);
    // The second system is already inactive, so once this one is gone nothing is left to be
    // current. The check comes after a frame has passed.
    Destroy(&events->gameObject());
    Frame();
    EXPECT_FALSE(EventSystem::current());
}

}  // namespace
}  // namespace ph::test
