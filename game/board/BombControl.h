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
    int totalStep = 3;
    Ref<GameObject> BombObj;
    TemplateRef<GameObject> explodeParticleObj;
    Ref<TextMesh> currentNumText;
    bool isExploded = false;
    Ref<GridControl> parentGird;
    bool isActivated = true;

    template <class V>
    void fields(V& v) {
        v("totalStep", totalStep);
        v("BombObj", BombObj);
        v("explodeParticleObj", explodeParticleObj);
        v("currentNumText", currentNumText);
        v("isExploded", isExploded);
        v("parentGird", parentGird);
        v("isActivated", isActivated);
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
