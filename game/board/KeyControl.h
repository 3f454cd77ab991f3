#pragma once
#include "platform/core/Core.h"

namespace ph {

class CageControl;

// A key on a cell: carried away by the cell's figure in a group, it opens its cage.
class KeyControl : public Component {
    PH_COMPONENT(KeyControl)
  public:
    bool isCollected = false;
    TemplateRef<GameObject> collectedEffect;
    Ref<CageControl> relatedCage;
    Ref<GameObject> keyObj;

    template <class V>
    void fields(V& v) {
        v("isCollected", isCollected);
        v("collectedEffect", collectedEffect);
        v("relatedCage", relatedCage);
        v("keyObj", keyObj);
    }
    template <class M>
    static void methods(M& m) {
        m("Collect", &KeyControl::Collect);
        m("KeyBack", &KeyControl::KeyBack);
    }

    void Start() override;
    void Collect();
    void KeyBack();
};

}  // namespace ph
