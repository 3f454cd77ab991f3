#pragma once
#include "platform/core/Core.h"

namespace ph {

class LivesManager;
class Text;
class DemoResultDisplayController;

// The lives test panel: a button for every operation of the lives component and two texts that
// follow its events.
class DemoScript : public Component {
    PH_COMPONENT(DemoScript)
  public:
    // The component under test.
    Ref<::ph::LivesManager> LivesManager;
    // Shows the lives (or "∞").
    Ref<Text> LivesText;
    // Shows the time to the next life.
    Ref<Text> TimeToNextLifeText;
    // The tick or cross shown after a consume.
    Ref<DemoResultDisplayController> ResultDisplay;

    template <class V>
    void fields(V& v) {
        v("LivesManager", LivesManager);
        v("LivesText", LivesText);
        v("TimeToNextLifeText", TimeToNextLifeText);
        v("ResultDisplay", ResultDisplay);
    }
    template <class M>
    static void methods(M& m) {
        m("OnButtonConsumePressed", &DemoScript::OnButtonConsumePressed);
        m("OnButtonGiveOnePressed", &DemoScript::OnButtonGiveOnePressed);
        m("OnButtonFillPressed", &DemoScript::OnButtonFillPressed);
        m("OnButtonInfinitePressed", &DemoScript::OnButtonInfinitePressed);
        m("OnButtonIncreaseMaxPressed", &DemoScript::OnButtonIncreaseMaxPressed);
        m("OnButtonResetPressed", &DemoScript::OnButtonResetPressed);
        m("OnLivesChanged", &DemoScript::OnLivesChanged);
        m("OnTimeToNextLifeChanged", &DemoScript::OnTimeToNextLifeChanged);
    }

    // Consumes a life and says whether the player may go on.
    void OnButtonConsumePressed();
    // One life more.
    void OnButtonGiveOnePressed();
    // Lives to the maximum.
    void OnButtonFillPressed();
    // A minute of infinite lives.
    void OnButtonInfinitePressed();
    // One more life slot, without filling it.
    void OnButtonIncreaseMaxPressed();
    // Wipes the stored lives and shows the fresh state.
    void OnButtonResetPressed();
    // The lives text follows the component.
    void OnLivesChanged();
    // The time text follows the component.
    void OnTimeToNextLifeChanged();
};

}  // namespace ph
