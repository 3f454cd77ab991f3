#pragma once
#include "platform/core/Core.h"

namespace ph {

// The strip above the board: the level number and the session the player is on.
class LevelSesssionUIControl : public Component {
    PH_COMPONENT(LevelSesssionUIControl)
  public:
    int shownLevel = 0;
    int shownSession = 0;
    bool shownHard = false;

    template <class V>
    void fields(V& v) {
        v("shownLevel", shownLevel);
        v("shownSession", shownSession);
        v("shownHard", shownHard);
    }

    void SetLevel(int level);
    void SetSession(int session, float transitionTime, bool isHard);
};

}  // namespace ph
