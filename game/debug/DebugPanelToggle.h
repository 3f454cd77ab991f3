#pragma once
#include "platform/core/Core.h"

namespace ph {

class RectTransform;

// Opens and closes the testers' panel: a long press on `pressArea` (the level text) or the
// desktop's F9 key. The press is timed in real time, so the panel opens at game speed 0 too.
class DebugPanelToggle : public Component {
    PH_COMPONENT(DebugPanelToggle)
  public:
    // The panel's window, shown and hidden by the toggle.
    Ref<GameObject> panel;
    // Where a long press opens or closes the panel; only while it is shown.
    Ref<RectTransform> pressArea;
    // Seconds of real time the finger stays on `pressArea` before the panel toggles.
    float holdSeconds = 0.8f;
    // A press that began on `pressArea` is still held there.
    bool isPressing = false;
    // Seconds of real time the current press has been held.
    float heldFor = 0;

    template <class V>
    void fields(V& v) {
        v("panel", panel);
        v("pressArea", pressArea);
        v("holdSeconds", holdSeconds);
        v("isPressing", isPressing);
        v("heldFor", heldFor);
    }
    template <class M>
    static void methods(M& m) {
        m("Toggle", &DebugPanelToggle::Toggle);
    }

    void Update() override;

    // Shows the panel when hidden, hides it when shown.
    void Toggle();

  private:
    bool OverPressArea() const;
};

}  // namespace ph
