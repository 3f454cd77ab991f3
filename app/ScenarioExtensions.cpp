/*
 * Keeps one process-wide registry of what extends the scenario runner. Registration calls fill the
 * shared state, and the readers hand out references into it, so a reference kept by a caller shows
 * later registrations too.
 */
#include "app/ScenarioExtensions.h"

namespace ph {
namespace {
struct State {
    std::vector<ScenarioCommand> commands;
    std::vector<std::string> help;
    std::vector<ObjectFinder> finders;
    ScreenPointFinder uiPoint, worldPoint;
};
// A function-local static is built on first use, so registration from another file's static
// initialiser still finds it ready.
State& S() {
    static State s;
    return s;
}
}  // namespace

void ScenarioExtensions::AddCommand(ScenarioCommand command) {
    for (auto& c : S().commands) {
        if (c.name == command.name) {
            // Replaced in its own slot, so names stay unique and the list keeps its order.
            c = std::move(command);
            return;
        }
    }
    S().commands.push_back(std::move(command));
}

// The pointer aims into the vector: a later AddCommand with a new name may reallocate it and leave
// the pointer dangling.
const ScenarioCommand* ScenarioExtensions::FindCommand(std::string_view name) {
    for (const auto& c : S().commands)
        if (c.name == name) return &c;
    return nullptr;
}

const std::vector<ScenarioCommand>& ScenarioExtensions::Commands() {
    return S().commands;
}

void ScenarioExtensions::AddHelp(std::string line) {
    S().help.push_back(std::move(line));
}
const std::vector<std::string>& ScenarioExtensions::HelpLines() {
    return S().help;
}

void ScenarioExtensions::AddObjectFinder(ObjectFinder finder) {
    // Inserting shifts the list, so a finder must not register another while FindScenarioObject is
    // looping over it.
    S().finders.insert(S().finders.begin(), std::move(finder));
}
const std::vector<ObjectFinder>& ScenarioExtensions::ObjectFinders() {
    return S().finders;
}
void ScenarioExtensions::ClearObjectFinders() {
    S().finders.clear();
}

void ScenarioExtensions::SetUiPoint(ScreenPointFinder finder) {
    S().uiPoint = std::move(finder);
}
const ScreenPointFinder& ScenarioExtensions::UiPoint() {
    return S().uiPoint;
}
void ScenarioExtensions::SetWorldPoint(ScreenPointFinder finder) {
    S().worldPoint = std::move(finder);
}
const ScreenPointFinder& ScenarioExtensions::WorldPoint() {
    return S().worldPoint;
}

}  // namespace ph
