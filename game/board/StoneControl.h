#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class GridControl;

// A stone over one or more cells: the cells hold no figure and stop every selection line.
class StoneControl : public Component {
    PH_COMPONENT(StoneControl)
  public:
    bool isBroken = false;              // the stone has broken
    Ref<GameObject> oringalObj;         // the intact stone model
    TemplateRef<GameObject> brokenObj;  // the pieces the stone bursts into, copied where it stood
    // The cells the stone covers (one, or every cell of its label).
    std::vector<Ref<GridControl>> relatedGrids;

    template <class V>
    void fields(V& v) {
        v("isBroken", isBroken);
        v("oringalObj", oringalObj);
        v("brokenObj", brokenObj);
        v("relatedGrids", relatedGrids);
    }
    template <class M>
    static void methods(M& m) {
        m("SetGrids", &StoneControl::SetGrids);
        m("StoneBroken", &StoneControl::StoneBrokenNow);
        m("Broken", &StoneControl::Broken);
        m("StoneBack", &StoneControl::StoneBack);
    }

    void Awake() override;
    void SetGrids();
    Routine StoneBroken(float delayTime);
    void Broken();
    void StoneBack();

  private:
    void StoneBrokenNow(float delayTime) { StartCoroutine(StoneBroken(delayTime)); }
};

}  // namespace ph
