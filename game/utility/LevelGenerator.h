#pragma once
#include "platform/core/Core.h"

namespace ph {

// Authoring aid: the settings of the designer's board generator. It does nothing while the game
// runs.
class LevelGenerator : public Component {
    PH_COMPONENT(LevelGenerator)
  public:
    // Asks the editor to generate a board.
    bool Execute = false;
    // How many boards the generator tries before it gives up.
    int maxTryCount = 0;
    // The chance that a cell is left empty.
    float emptyChance = 0;

    template <class V>
    void fields(V& v) {
        v("Execute", Execute);
        v("maxTryCount", maxTryCount);
        v("emptyChance", emptyChance);
    }
};

}  // namespace ph
