#pragma once
#include "platform/core/Core.h"

namespace ph {

class GridControl;
class TextMesh;

// A bomb carried by a figure: counts down once per resolved group and ends the session in a game
// over when it reaches zero while its figure is on the board.
class BombControl : public Component {
    PH_COMPONENT(BombControl)
  public:
    int totalStep = 3;                           // moves left; set from the cell's bombStep
    Ref<GameObject> BombObj;                     // the bomb's model
    TemplateRef<GameObject> explodeParticleObj;  // the explosion effect, spawned at the bomb
    Ref<TextMesh> currentNumText;                // the label showing totalStep
    bool isExploded = false;                     // exploded; never counts again
    Ref<GridControl> parentGird;                 // the cell whose figure carries the bomb
    bool isActivated = true;                     // on the board and able to explode
    Color countColor{1, 1, 1, 1};                // the label's colour while moves are left
    Color lastMoveColor{1, 0.23f, 0.19f, 1};     // the label's colour at 1 move (or fewer)

    template <class V>
    void fields(V& v) {
        v("totalStep", totalStep);
        v("BombObj", BombObj);
        v("explodeParticleObj", explodeParticleObj);
        v("currentNumText", currentNumText);
        v("isExploded", isExploded);
        v("parentGird", parentGird);
        v("isActivated", isActivated);
        v("countColor", countColor);
        v("lastMoveColor", lastMoveColor);
    }
    template <class M>
    static void methods(M& m) {
        m("SetDisplay", &BombControl::SetDisplay);
        m("StepPass", &BombControl::StepPass);
        m("Bomb", &BombControl::Bomb);
        m("BombHide", &BombControl::BombHide);
        m("BombReappear", &BombControl::BombReappear);
        m("BackFunction", &BombControl::BackFunction);
        m("ExplodeEffect", &BombControl::ExplodeEffect);
    }

    void InitalSetup(int step, GridControl* gridControl);
    void SetDisplay();
    void StepPass();
    void Bomb();
    void BombHide();
    void BombReappear();
    void BackFunction();
    void ExplodeEffect();
};

}  // namespace ph
