#include "game/ui/LevelSesssionUIControl.h"

namespace ph {

PH_DEFINE_COMPONENT(LevelSesssionUIControl)

void LevelSesssionUIControl::SetLevel(int level) {
    shownLevel = level;
}

void LevelSesssionUIControl::SetSession(int session, float /*transitionTime*/, bool isHard) {
    shownSession = session;
    shownHard = isHard;
}

}  // namespace ph
