#pragma once
#include "platform/core/Core.h"

namespace ph {

class GridControl;
class GridManager;

// Makes a selection that waits plain to see: while a first tap waits for its second (the finger
// is up and the selection holds its start cell alone), the start figure stands raised and a ring
// pulses on its cell. It only looks at the board; the selection's rules are the board's.
class SelectionCue : public Component {
    PH_COMPONENT(SelectionCue)
  public:
    Ref<GridManager> gridManager;          // the board controller, found at creation
    TemplateRef<GameObject> ringTemplate;  // the ring laid on the waiting cell
    float raise = 0.3f;                    // how far the waiting figure's model is raised
    float ringHeight = 0.12f;              // the ring's height above its cell
    float pulseRate = 1.4f;                // the ring's pulses per second
    float pulseAmount = 0.14f;             // how much a pulse grows the ring
    bool isWaiting = false;                // a first tap waits for its second
    Ref<GridControl> waitingCell;          // the cell of that first tap
    Ref<GameObject> ring;  // the ring (a copy of ringTemplate, hidden while none waits)

    template <class V>
    void fields(V& v) {
        v("gridManager", gridManager);
        v("ringTemplate", ringTemplate);
        v("raise", raise);
        v("ringHeight", ringHeight);
        v("pulseRate", pulseRate);
        v("pulseAmount", pulseAmount);
        v("isWaiting", isWaiting);
        v("waitingCell", waitingCell);
        v("ring", ring);
    }

    void Awake() override;
    void Update() override;

  private:
    GridControl* Waiting() const;
    void Begin(GridControl& cell);
    void End();

    Ref<Transform> raised_;  // the raised model and where it rests
    Vector3 rest_{0, 0, 0};
    float time_ = 0;
};

}  // namespace ph
