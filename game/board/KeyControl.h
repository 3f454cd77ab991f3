#pragma once
#include "platform/core/Core.h"

namespace ph {

class CageControl;

// A key on a cell: carried away by the cell's figure in a group, it opens its cage.
class KeyControl : public Component {
    PH_COMPONENT(KeyControl)
  public:
    bool isCollected = false;  // the key went off with its figure and opened its cage
    TemplateRef<GameObject> collectedEffect;  // the sparkle played where the key is collected
    // The cage this key opens (claimed within its session, in cell order).
    Ref<CageControl> relatedCage;
    Ref<GameObject> keyObj;  // the key model, hidden once collected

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
