/*
 * Hands the game's component classes to TypeRegistry, one template call per class, and hooks in
 * the board generator, the floor generator and the scene fallback through their own free
 * functions. It is one straight run with no branches, results or state of its own, so what it
 * leaves behind lives in the registries it calls. The bench and fuzz setups shown register types
 * before they call Content::Open, so a component has to be listed here before content that uses it
 * is loaded.
 */
#include "game/RegisterGameTypes.h"

#include "game/board/BoardGenerator.h"
#include "game/board/BombControl.h"
#include "game/board/BoxControl.h"
#include "game/board/CageControl.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/board/KeyControl.h"
#include "game/board/PairTag.h"
#include "game/board/PieceFade.h"
#include "game/board/Scissors.h"
#include "game/board/SelectionCue.h"
#include "game/board/StoneControl.h"
#include "game/board/TapTarget.h"
#include "game/characters/AppearScript.h"
#include "game/characters/CameraShake.h"
#include "game/characters/CharacterControl.h"
#include "game/creative/Creative_hand.h"
#include "game/debug/DebugControl.h"
#include "game/debug/DebugPanelToggle.h"
#include "game/economy/DemoResultDisplayController.h"
#include "game/economy/DemoScript.h"
#include "game/economy/LivesManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Landing.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneFallback.h"
#include "game/home/HomeMap.h"
#include "game/home/HomeMapNode.h"
#include "game/passenger/FloorGenerator.h"
#include "game/passenger/GridFloor.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/OutputGateControl.h"
#include "game/passenger/PassengerControl.h"
#include "game/passenger/PassengerHelp.h"
#include "game/passenger/PassengerLevelManager.h"
#include "game/passenger/PassengerManager.h"
#include "game/passenger/SortPoint.h"
#include "game/passenger/SorterPath.h"
#include "game/solver/HintManager.h"
#include "game/sound/GameSetting.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/PassengerTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/GameOverPanelControl.h"
#include "game/ui/HardLevelObjControl.h"
#include "game/ui/LeaveQuestion.h"
#include "game/ui/LevelSesssionUIControl.h"
#include "game/ui/LivesHudControl.h"
#include "game/ui/UIAppearScript.h"
#include "game/ui/UIBoune.h"
#include "game/ui/WinPanelControl.h"
#include "game/utility/IconControl.h"
#include "game/utility/InputControl.h"
#include "game/utility/JellyMesh.h"
#include "game/utility/LevelGenerator.h"
#include "game/utility/RenderParticlesEffect.h"
#include "game/utility/SwipeDetector.h"

namespace ph {

// Nothing here guards against a second call: each run repeats every registration. The fuzz and
// bench setups keep type registration inside a static initializer, so it happens once per process.
// A new component needs both its header above and a line here.
void RegisterGameTypes() {
    // The board generator copies a cell template for each existing cell and fills in this
    // component's figure, colour, bomb, cage and key fields.
    TypeRegistry::Register<GridControl>();
    TypeRegistry::Register<GridManager>();
    TypeRegistry::Register<HintManager>();
    TypeRegistry::Register<BombControl>();
    TypeRegistry::Register<CageControl>();
    TypeRegistry::Register<KeyControl>();
    // One stone can cover several cells. A label on rows 1 and 2 of column 3 gives one object
    // centred at row 1.5, column 3, scaled 1 by 1 by 2, with both cells in relatedGrids.
    TypeRegistry::Register<StoneControl>();
    // The generator places a crate instead of a cell, so a box position gets no GridControl.
    TypeRegistry::Register<BoxControl>();
    TypeRegistry::Register<PairTag>();
    TypeRegistry::Register<PieceFade>();
    TypeRegistry::Register<TapTarget>();
    TypeRegistry::Register<Scissors>();
    TypeRegistry::Register<SelectionCue>();
    TypeRegistry::Register<CharacterControl>();
    TypeRegistry::Register<AppearScript>();
    TypeRegistry::Register<CameraShake>();
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<LevelManager>();
    TypeRegistry::Register<Landing>();
    TypeRegistry::Register<DataManager>();
    TypeRegistry::Register<MoneyManager>();
    TypeRegistry::Register<LivesManager>();
    TypeRegistry::Register<SoundManager>();
    TypeRegistry::Register<Tutorial>();
    TypeRegistry::Register<LevelSesssionUIControl>();
    TypeRegistry::Register<HardLevelObjControl>();
    TypeRegistry::Register<DemoScript>();
    TypeRegistry::Register<DemoResultDisplayController>();
    TypeRegistry::Register<GameSetting>();
    TypeRegistry::Register<WinPanelControl>();
    TypeRegistry::Register<GameOverPanelControl>();
    TypeRegistry::Register<LivesHudControl>();
    TypeRegistry::Register<LeaveQuestion>();
    TypeRegistry::Register<HomeMap>();
    TypeRegistry::Register<HomeMapNode>();
    TypeRegistry::Register<UIBoune>();
    TypeRegistry::Register<UIAppearScript>();
    // This stores a function under the name "board" and builds nothing yet. The function runs when
    // content is built, so its place among the type registrations does not matter.
    RegisterBoardGenerator();
    TypeRegistry::Register<GridManagerQueue>();
    TypeRegistry::Register<GridFloor>();
    TypeRegistry::Register<SorterPath>();
    TypeRegistry::Register<SortPoint>();
    TypeRegistry::Register<OutputGateControl>();
    TypeRegistry::Register<PassengerControl>();
    TypeRegistry::Register<PassengerManager>();
    TypeRegistry::Register<PassengerLevelManager>();
    TypeRegistry::Register<PassengerHelp>();
    TypeRegistry::Register<PassengerTutorial>();
    // Scene content selects a generator by name in its "generate" field, as the floor fuzz target
    // does with "passengerFloor".
    RegisterFloorGenerator();
    TypeRegistry::Register<DebugControl>();
    TypeRegistry::Register<DebugPanelToggle>();
    TypeRegistry::Register<Creative_hand>();
    TypeRegistry::Register<RenderParticlesEffect>();
    TypeRegistry::Register<JellyMesh>();
    TypeRegistry::Register<SwipeDetector>();
    TypeRegistry::Register<IconControl>();
    TypeRegistry::Register<LevelGenerator>();
    TypeRegistry::Register<InputControl>();
    // A plain function call like the two generator hooks, not a component registration.
    RegisterSceneFallback();
}

}  // namespace ph
