#include "app/desktop/GameKeys.h"

#include "app/GameOperations.h"
#include "platform/content/Content.h"
#include "platform/sdl/Desktop.h"

namespace ph {
namespace {

void Undo() {
    PostGameOperation("GameManager", "ButtonBackPressed");
}

void Restart() {
    // The second restart is posted only when the first post returns false.
    if (!PostGameOperation("GameManager", "ButtonRestartPresses"))
        PostGameOperation("PassengerLevelManager", "RestartLevel");  // a passenger level
}

// A player's build has no testers' panel to open (its panel is switched off).
void ToggleTestersPanel() {
    if (Content::buildKind() == BuildKind::Testers) PostGameOperation("DebugPanelToggle", "Toggle");
}

}  // namespace

void BindGameKeys() {
    Desktop::BindKey("Z", Undo);
    Desktop::BindKey("Backspace", Undo);
    Desktop::BindKey("R", Restart);
    Desktop::BindKey("F9", ToggleTestersPanel);
}

}  // namespace ph
