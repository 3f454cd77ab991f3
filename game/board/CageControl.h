#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class GridControl;

// A cage around a figure: the figure cannot be selected until the matching key is collected.
class CageControl : public Component {
    PH_COMPONENT(CageControl)
  public:
    bool isBroken = false;
    Ref<GameObject> oringalObj;
    Ref<GameObject> brokenObj;
    std::vector<TemplateRef<GameObject>> brokenPiecesObj;
    Ref<GridControl> parentGrid;
    bool isAssigned = false;

    template <class V>
    void fields(V& v) {
        v("isBroken", isBroken);
        v("oringalObj", oringalObj);
        v("brokenObj", brokenObj);
        v("brokenPiecesObj", brokenPiecesObj);
        v("parentGrid", parentGrid);
        v("isAssigned", isAssigned);
    }
    template <class M>
    static void methods(M& m) {
        m("Broken", &CageControl::Broken);
        m("CageBack", &CageControl::CageBack);
    }

    void SetGridParent(GridControl* gridControl);
    void Broken();
    void CageBack();
    Routine MovePieceCoro(Ref<GameObject> piece, Vector3 tarPos, float Speed);
};

}  // namespace ph
