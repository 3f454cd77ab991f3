#include "game/economy/LivesManager.h"

namespace ph {

PH_DEFINE_COMPONENT(LivesManager)

bool LivesManager::ConsumeLife() {
    if (lives <= 0) return false;
    --lives;
    return true;
}

}  // namespace ph
