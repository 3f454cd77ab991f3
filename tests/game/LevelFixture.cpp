/*
 * Runs the real engine, content and preference store for each test: setup goes through scenario
 * scripts, play through single frames. A level must be loaded before the board, cells or figures
 * are asked for, since the lookups dereference what they find. Select writes the board's selection
 * fields directly, and Resolve then has GroupedAction act on them. Error lines logged on the way
 * fail the test in TearDown.
 */
#include "tests/game/LevelFixture.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "app/ScenarioTargets.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/content/Content.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"

namespace ph::test {

PH_DEFINE_COMPONENT(StepProbe)

Routine StepProbe::Watch() {
    // Never returns by itself; an empty onStep is skipped and the wait goes on.
    for (;;) {
        co_await NextPhysicsStep{};
        if (onStep) onStep();
    }
}

void LevelTest::SetUp() {
    Engine::Get().Reset();
    Log::Clear();
    Prefs::Close();
    // A data folder of the test's own, so every save of the level (lives, progress) is real.
    static int counter = 0;
    // The process id keeps test programs running at once apart, the counter the tests within one:
    // the first in process 4242 gets pairhop-level-4242-1.
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("pairhop-level-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                   .string();
    std::filesystem::remove_all(dataDir_);
    ASSERT_TRUE(Prefs::Open(dataDir_).ok);
    Haptics::ResetForTests();
    RegisterAllTypes();
    TypeRegistry::Register<StepProbe>();
    Random::InitState(1);
    // As the scenario suite plays: a testers' build, with the testers' scenes and panel.
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR, BuildKind::Testers));
}

void LevelTest::TearDown() {
    // A null reference or a broken routine shows up as an error line, never as a crash.
    for (const auto& l : Log::Lines())
        EXPECT_NE(l.level, Log::Level::Error) << l.text;
    // Comes after the log check, so lines logged by the reset itself do not count.
    Engine::Get().Reset();
    Content::Close();
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void LevelTest::Script(const std::string& text) {
    Scenario s(out, err);
    // A failed ASSERT leaves only this function; the caller goes on. err is shared by the test's
    // scripts, so the message can hold text from earlier ones.
    ASSERT_EQ(s.Run(text, "setup.scn"), Scenario::kPassed) << err.str();
}

void LevelTest::LoadBoard(const std::string& family, const std::vector<std::string>& rows,
                          float spacing) {
    std::string text = "family " + family + "\n";
    // std::to_string writes six decimals: 1.5 gives "spacing 1.500000", while 1 writes no line.
    if (spacing != 1) text += "spacing " + std::to_string(spacing) + "\n";
    text += "session\n";
    for (const auto& r : rows)
        text += r + "\n";
    text += "end\nload Level01\nframes 1\n";
    Script(text);
}

GridManager& LevelTest::board() {
    return *FindObjectOfType<GridManager>();
}
GameManager& LevelTest::game() {
    return *FindObjectOfType<GameManager>();
}
MoneyManager& LevelTest::money() {
    return *FindObjectOfType<MoneyManager>();
}

GridControl& LevelTest::Cell(const std::string& name) {
    GameObject* go = FindScenarioObject(name);
    EXPECT_NE(go, nullptr) << "no cell " << name;
    // EXPECT only records the failure; the throw is what leaves, as there is no cell to return a
    // reference to.
    if (!go) throw std::runtime_error("no cell " + name);
    return *go->GetComponent<GridControl>();
}

CharacterControl& LevelTest::Figure(const std::string& cell) {
    return *Cell(cell).currentCharacter->GetComponent<CharacterControl>();
}

void LevelTest::Select(const std::vector<std::string>& cells, GridDirection direction) {
    GridManager& gm = board();
    // Drops any earlier selection. `cells` must name at least one cell, because front() below
    // needs an element.
    gm.selectedGrids.clear();
    for (const auto& name : cells) {
        gm.selectedGrids.emplace_back(&Cell(name));
        Figure(name).SetSelected();
    }
    gm.startGrid = gm.selectedGrids.front();
    gm.isSelectedFirstGrid = true;
    gm.currentMovingDirection = direction;
}

void LevelTest::Resolve(const std::vector<std::string>& cells, GridDirection direction) {
    Select(cells, direction);
    board().GroupedAction();
}

void LevelTest::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Engine::Get().Frame(1.0 / 60);
}

void LevelTest::RunSeconds(double seconds) {
    double end = Time::timeAsDouble() + seconds;
    // The margin keeps rounding in the summed sixtieths from adding a frame: half a second is 30
    // frames, not 31, when each moves the clock by 1/60.
    while (Time::timeAsDouble() + 1e-9 < end)
        Frames(1);
}

void LevelTest::UntilPhysicsStep() {
    do {
        Frames(1);
    } while (Engine::Get().physicsStepsLastFrame() == 0);
}

StepProbe& LevelTest::Probe(std::function<void()> fn) {
    GameObject* go = GameObject::Create("Probe");
    auto* probe = go->AddComponent<StepProbe>();
    probe->onStep = std::move(fn);
    probe->StartCoroutine(probe->Watch());
    return *probe;
}

::testing::AssertionResult Near(const Vector3& got, const Vector3& want, float tolerance) {
    // The negated <= makes a NaN component count as not near; a plain > would let it through.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(got[i] - want[i]) <= tolerance))
            return ::testing::AssertionFailure()
                   << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << want.x
                   << ", " << want.y << ", " << want.z << ") within " << tolerance;
    return ::testing::AssertionSuccess();
}

}  // namespace ph::test
