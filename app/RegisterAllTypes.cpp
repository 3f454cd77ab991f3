/*
 * Sets up the program's types, systems and commands in two layers. RegisterPlayerTypes brings in
 * the engine modules and the game, and RegisterAllTypes wraps it with the scenario commands, the
 * demo types and the autoplay bot, so whatever a player's program needs belongs in the inner one.
 */
#include "app/RegisterAllTypes.h"

#include "app/Autoplay.h"
#include "app/BoardCommands.h"
#include "app/FlowCommands.h"
#include "app/ModuleWiring.h"
#include "app/PassengerCommands.h"
#include "app/ScenarioExtensions.h"
#include "app/SessionFinder.h"
#include "app/SoakCommand.h"
#include "app/ViewCommands.h"
#include "app/demo/DemoTypes.h"
#include "game/RegisterGameTypes.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace ph {

void RegisterAllTypes() {
    // Built-in commands first, so game commands of the same name replace them.
    RegisterBuiltinScenarioCommands();
    RegisterPlayerTypes();
    RegisterDemoTypes();
    RegisterBoardCommands();
    RegisterFlowCommands();
    RegisterViewCommands();
    RegisterPassengerCommands();
    RegisterSoakCommand();
    TypeRegistry::Register<AutoplayBot>();
}

// Core types go in first, before the modules and the game's own types.
void RegisterPlayerTypes() {
    RegisterCoreTypes();
    InstallInput();
    WirePhysics();
    WireRender();
    WireUi();
    WireAudio();
    RegisterGameTypes();
    AddSessionFinder();
}

}  // namespace ph
