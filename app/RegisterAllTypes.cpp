#include "app/RegisterAllTypes.h"

#include "app/ScenarioExtensions.h"
#include "app/demo/DemoTypes.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace ph {

void RegisterAllTypes() {
    RegisterBuiltinScenarioCommands();
    RegisterCoreTypes();
    InstallInput();
    RegisterDemoTypes();
}

}  // namespace ph
