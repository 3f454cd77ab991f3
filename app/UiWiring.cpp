/*
 * Registers and installs the UI, then lets scenarios ask for the screen centre of an object with a
 * RectTransform.
 */
#include "app/ModuleWiring.h"
#include "app/ScenarioExtensions.h"
#include "platform/ui/Ui.h"

namespace ph {

void WireUi() {
    RegisterUiTypes();
    InstallUi();
    ScenarioExtensions::SetUiPoint([](GameObject& go) -> std::optional<Vector2> {
        auto* rect = go.GetComponent<RectTransform>();
        if (!rect) return std::nullopt;
        return rect->GetScreenRect().center();
    });
}

}  // namespace ph
