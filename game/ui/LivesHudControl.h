#pragma once
#include "platform/core/Core.h"

namespace ph {

class LivesManager;
class Text;

// The lives in the level's top bar: the count (or "∞") on a heart and the time to the next life
// ("Full" while full). It follows the lives component's two events, bound in the scene.
class LivesHudControl : public Component {
    PH_COMPONENT(LivesHudControl)
  public:
    // The lives component it shows (the scene's one when not set).
    Ref<::ph::LivesManager> LivesManager;
    // The count on the heart.
    Ref<Text> livesText;
    // The time to the next life.
    Ref<Text> timeText;

    template <class V>
    void fields(V& v) {
        v("LivesManager", LivesManager);
        v("livesText", livesText);
        v("timeText", timeText);
    }
    template <class M>
    static void methods(M& m) {
        m("OnLivesChange", &LivesHudControl::OnLivesChange);
        m("OnNextLifeTimeChange", &LivesHudControl::OnNextLifeTimeChange);
    }

    void Awake() override;
    void Start() override;

    // The count follows the lives.
    void OnLivesChange();
    // The time follows the countdown.
    void OnNextLifeTimeChange();
};

}  // namespace ph
