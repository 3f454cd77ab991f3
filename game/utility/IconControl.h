#pragma once
#include "game/GameTypes.h"
#include "platform/core/Core.h"

namespace ph {

class GridControl;

// Authoring aid on a cell's editor icon: mirrors of the cell's authoring flags for the level
// designer. It does nothing while the game runs.
class IconControl : public Component {
    PH_COMPONENT(IconControl)
  public:
    // The cell the icon stands for.
    Ref<GridControl> gridControl;
    // The cell starts with a figure of its own.
    bool initalCharacter = false;
    // The figure is a rainbow figure.
    bool isRainbow = false;
    // The figure's colour.
    CharacterColor characterColor = CharacterColor::Red;
    // The cell holds a figure.
    bool withCharacter = false;
    // A stone covers the cell.
    bool withStone = false;
    // The figure carries a bomb.
    bool withBomb = false;
    // The bomb's moves before it goes off.
    int bombStep = 0;
    // The figure is caged.
    bool withCage = false;
    // The figure carries a key.
    bool withKey = false;
    // Asks the editor to clear the icon's settings.
    bool RESET = false;
    // The figure's colour is drawn at random.
    bool isRandomColor = false;

    template <class V>
    void fields(V& v) {
        v("gridControl", gridControl);
        v("initalCharacter", initalCharacter);
        v("isRainbow", isRainbow);
        v("characterColor", characterColor);
        v("withCharacter", withCharacter);
        v("withStone", withStone);
        v("withBomb", withBomb);
        v("bombStep", bombStep);
        v("withCage", withCage);
        v("withKey", withKey);
        v("RESET", RESET);
        v("isRandomColor", isRandomColor);
    }
};

}  // namespace ph
