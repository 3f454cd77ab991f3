#include "app/RegisterAllTypes.h"

#include "app/ScenarioExtensions.h"
#include "app/demo/DemoTypes.h"
#include "platform/audio/Audio.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace ph {

void RegisterAllTypes() {
    RegisterBuiltinScenarioCommands();
    RegisterCoreTypes();
    InstallInput();
    RegisterAudioTypes();
    RegisterUiTypes();
    InstallUi();
    RegisterDemoTypes();

    // Touches of UI objects land on their rectangle's centre.
    ScenarioExtensions::SetUiPoint([](GameObject& go) -> std::optional<Vector2> {
        auto* rect = go.GetComponent<RectTransform>();
        if (!rect) return std::nullopt;
        return rect->GetScreenRect().center();
    });
}

}  // namespace ph
