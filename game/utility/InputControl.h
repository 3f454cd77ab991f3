#pragma once
#include "platform/core/Core.h"

namespace ph {

// Authoring aid: marks the designer's input set-up in a scene. It holds nothing and does nothing
// while the game runs.
class InputControl : public Component {
    PH_COMPONENT(InputControl)
  public:
    template <class V>
    void fields(V&) {}
};

}  // namespace ph
