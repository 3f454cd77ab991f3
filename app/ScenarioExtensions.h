#pragma once
// What game code and platform modules add to the scenario runner without touching its core:
// commands (also blocks of lines closed by `end`), help lines, object finders searched before
// the scene, and the ways to turn an object into a screen point for touches.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScenarioScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace ph {

class Scenario;

struct ScenarioCommand {
    std::string name;
    std::string usage;   // "session [camSize=<f>] [hard]", shown by --help
    std::string help;    // what it does, one line
    bool block = false;  // the lines that follow, up to `end`, come in ScenarioLine::block
    // Carries the command out. Throw WrongCommand for a bad argument; call Scenario::Fail for an
    // expectation that does not hold.
    std::function<void(Scenario& scenario, const ScenarioLine& line)> run;
};

// An object by the name a script uses, or null to let the next finder try.
using ObjectFinder = std::function<GameObject*(std::string_view name)>;
// The screen point (pixels, y up) where a touch of `object` lands, or nothing when this way
// does not apply to it.
using ScreenPointFinder = std::function<std::optional<Vector2>(GameObject& object)>;

class ScenarioExtensions {
  public:
    // A command of that name replaces an earlier one (built-ins included).
    static void AddCommand(ScenarioCommand command);
    static const ScenarioCommand* FindCommand(std::string_view name);
    static const std::vector<ScenarioCommand>& Commands();

    // A line for --help below the commands, for options and notes of game code.
    static void AddHelp(std::string line);
    static const std::vector<std::string>& HelpLines();

    // Finders run before the scene search, latest added first.
    static void AddObjectFinder(ObjectFinder finder);
    static const std::vector<ObjectFinder>& ObjectFinders();
    // Drops every finder (tests).
    static void ClearObjectFinders();

    // The point of a UI object (its rectangle's centre); used by `click` and first by touches.
    static void SetUiPoint(ScreenPointFinder finder);
    static const ScreenPointFinder& UiPoint();
    // The point of a world object (its position through the main camera).
    static void SetWorldPoint(ScreenPointFinder finder);
    static const ScreenPointFinder& WorldPoint();
};

// Registers the commands of the scenario language; only the first call does anything, so game
// commands added later may replace built-ins.
void RegisterBuiltinScenarioCommands();
// The commands that check sounds, vibrations and the world digest (part of the built-ins).
void RegisterObservationCommands();

}  // namespace ph
