#pragma once
// Level01 with a board of the test's own, loaded the way scenario scripts load it, for tests that
// step the real game frame by frame and look at what the board and its figures do.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"

namespace ph {
class GridManager;
class GridControl;
class CharacterControl;
class GameManager;
class MoneyManager;
}  // namespace ph

namespace ph::test {

// Calls `onStep` after every physics step, once the routines that were waiting before it ran.
class StepProbe : public Component {
    PH_COMPONENT(StepProbe)
  public:
    std::function<void()> onStep;
    Routine Watch();
};

class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs scenario commands (setup only: every expectation must hold).
    void Script(const std::string& text);
    // Loads Level01 with the family and one session of `rows`, then runs one frame so the cells
    // spawn their figures.
    void LoadBoard(const std::string& family, const std::vector<std::string>& rows,
                   float spacing = 1);

    GridManager& board();
    GameManager& game();
    MoneyManager& money();
    GridControl& Cell(const std::string& name);
    CharacterControl& Figure(const std::string& cell);

    // Leaves the board as a finished touch selection does: start cell first, figures highlighted.
    void Select(const std::vector<std::string>& cells, GridDirection direction);
    // Selects the cells and resolves them as a group, as lifting the finger does.
    void Resolve(const std::vector<std::string>& cells, GridDirection direction);

    static void Frames(int n);
    static void RunSeconds(double seconds);
    // Runs frames until at least one physics step has run.
    static void UntilPhysicsStep();
    // A probe object calling `fn` after every physics step from now on.
    StepProbe& Probe(std::function<void()> fn);

    std::ostringstream out, err;
    // The preference store's folder for this test, removed afterwards.
    std::string dataDir_;
};

// Component-wise closeness of two vectors.
::testing::AssertionResult Near(const Vector3& got, const Vector3& want, float tolerance = 1e-5f);

}  // namespace ph::test
