#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class GridControl;

// A cage around a figure: the figure cannot be selected until the matching key is collected.
class CageControl : public Component {
    PH_COMPONENT(CageControl)
  public:
    bool isBroken = false;       // the cage is open (its key was collected)
    Ref<GameObject> oringalObj;  // the intact cage model, hidden when it breaks
    Ref<GameObject> brokenObj;   // kept for authored content; the pieces come from brokenPiecesObj
    // The piece templates the cage breaks into (the first three are used).
    std::vector<TemplateRef<GameObject>> brokenPiecesObj;
    Ref<GridControl> parentGrid;  // the caged cell (set by the cell when it makes the cage)
    bool isAssigned = false;      // a key of this session has claimed the cage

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
