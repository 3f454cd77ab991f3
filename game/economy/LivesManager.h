#pragma once
#include "platform/core/Core.h"

namespace ph {

// The player's lives. Leaving a level through the home button spends one.
class LivesManager : public Component {
    PH_COMPONENT(LivesManager)
  public:
    int lives = 5;

    template <class V>
    void fields(V& v) {
        v("lives", lives);
    }
    template <class M>
    static void methods(M& m) {
        m("ConsumeLife", &LivesManager::ConsumeLife);
    }

    // Spends a life; false when none is left.
    bool ConsumeLife();
};

}  // namespace ph
