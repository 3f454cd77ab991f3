// A resolved group on the hopping families: the chain of hops, the money of each landing, the
// release order, the stacked landing heights and the walk off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/characters/AppearScript.h"
#include "game/characters/CharacterControl.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/GameManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/services/Haptics.h"
#include "platform/visual/Animator.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/SkinnedMeshRenderer.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// One physics step as the probe saw it.
struct StepRecord {
    int money = 0;
    std::vector<Vector3> positions;
    std::vector<bool> waiting;
};

class GroupTest : public LevelTest {
  protected:
    // Records every physics step of the figures on `cells` from now on.
    void Record(const std::vector<std::string>& cells) {
        std::vector<CharacterControl*> figures;
        for (const auto& c : cells)
            figures.push_back(&Figure(c));
        firstMoney = money().levelEarned_Money;
        Probe([this, figures] {
            StepRecord r;
            r.money = money().levelEarned_Money;
            for (CharacterControl* f : figures) {
                r.positions.push_back(f->transform().position());
                r.waiting.push_back(f->isWaitingToJump);
            }
            steps.push_back(r);
        });
    }
    // Indexes of the steps in which money was earned.
    std::vector<size_t> LandingSteps() const {
        std::vector<size_t> out;
        int before = firstMoney;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].money != before) out.push_back(i);
            before = steps[i].money;
        }
        return out;
    }
    MoneyManager& money() const { return *FindObjectOfType<MoneyManager>(); }
    size_t MatchPlays() const {
        size_t n = 0;
        for (const auto& p : AudioRecorder::Plays())
            if (p.source == "Match") ++n;
        return n;
    }
    std::vector<StepRecord> steps;
    int firstMoney = 0;
};

TEST_F(GroupTest, AGroupOfTwoMakesOneLandingThenBothWalkOff) {
    LoadBoard("VariousObjects", {"R R B"});
    const Vector3 second = Figure("r0c1").transform().position();
    Resolve({"r0c0", "r0c1"}, GridDirection::Right);
    EXPECT_EQ(board().remainingCharacterCount, 1);
    EXPECT_FALSE(Cell("r0c0").withCharacter);
    EXPECT_FALSE(Cell("r0c1").withCharacter);
    EXPECT_FALSE(Figure("r0c0").isWaitingToJump);
    EXPECT_TRUE(Figure("r0c1").isWaitingToJump);
    Record({"r0c0", "r0c1"});
    RunSeconds(6);

    std::vector<size_t> landings = LandingSteps();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(money().levelEarned_Money, 10);
    EXPECT_EQ(MatchPlays(), 1u);
    // The fall ends exactly on the second figure, one lift above it; that landing releases it.
    const size_t l = landings[0];
    EXPECT_TRUE(Near(steps[l - 1].positions[0], second + Vector3(0, 0.5f, 0), 0));
    EXPECT_TRUE(steps[l - 1].waiting[1]);
    EXPECT_FALSE(steps[l].waiting[1]);
    // Facing +z, a figure leaving Right ends 20 units along its right axis, at its own height;
    // only the last one shows its smoke.
    EXPECT_TRUE(Near(Figure("r0c0").transform().position(), {20, 0.5f, 0}, 0));
    EXPECT_TRUE(Near(Figure("r0c1").transform().position(), {20, 0, 0}, 0));
    EXPECT_FALSE(Figure("r0c0").walkingSmoke->activeSelf());
    EXPECT_TRUE(Figure("r0c1").walkingSmoke->activeSelf());
}

TEST_F(GroupTest, AGroupOfFourMakesSixLandingsReleasedInOrderAndStacksUp) {
    LoadBoard("VariousObjects", {"R R R R G"});
    const std::vector<std::string> cells = {"r0c0", "r0c1", "r0c2", "r0c3"};
    std::vector<Vector3> start;
    for (const auto& c : cells)
        start.push_back(Figure(c).transform().position());
    Resolve(cells, GridDirection::Right);
    Record(cells);
    RunSeconds(8);

    // 3 + 2 + 1 landings, each a match sound and 10 money; one burst (and light vibration) per
    // figure but the last.
    EXPECT_EQ(money().levelEarned_Money, 60);
    EXPECT_EQ(MatchPlays(), 6u);
    EXPECT_EQ(Haptics::played().size(), 3u);
    for (size_t l : LandingSteps())
        EXPECT_EQ((steps[l].money - steps[l - 1].money) % 10, 0);

    // Figure k+1 waits, unmoved, until figure k's first landing releases it, and starts at its
    // first resume after that landing.
    size_t releasedAt[4] = {0, 0, 0, 0};
    std::vector<size_t> landings = LandingSteps();
    for (size_t k = 1; k < 4; ++k) {
        size_t s = 0;
        while (s < steps.size() && steps[s].waiting[k])
            ++s;
        ASSERT_LT(s + 1, steps.size()) << "figure " << k << " was never released";
        releasedAt[k] = s;
        EXPECT_NE(std::find(landings.begin(), landings.end(), s), landings.end())
            << "figure " << k << " is released by a landing";
        for (size_t i = 0; i < s; ++i)
            EXPECT_TRUE(Near(steps[i].positions[k], start[k], 0)) << "figure " << k;
        EXPECT_FALSE(Near(steps[s + 1].positions[k], start[k], 0)) << "figure " << k;
    }
    EXPECT_LT(releasedAt[1], releasedAt[2]);
    EXPECT_LT(releasedAt[2], releasedAt[3]);

    // Every target stands at height 0 when figure 0 hops onto it, so its landings (the steps
    // its fall reaches the target's x) are 1, 2 and 3 lifts of 0.5 high.
    size_t s = 0;
    for (size_t hop = 1; hop < 4; ++hop) {
        while (s < steps.size() && std::fabs(steps[s].positions[0].x - start[hop].x) > 1e-5f)
            ++s;
        ASSERT_LT(s, steps.size()) << "hop " << hop;
        EXPECT_NEAR(steps[s].positions[0].y, 0.5f * float(hop), 1e-5f) << "hop " << hop;
    }
    // Each figure's last landing, on the last figure, is one lift higher for every figure it
    // had landed on before; the walk off keeps that height.
    const float heights[4] = {1.5f, 1.0f, 0.5f, 0};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(Near(Figure(cells[k]).transform().position(), {20, heights[k], 0}, 0))
            << "figure " << k;
}

TEST_F(GroupTest, ADiagonalGroupLeavesForItsDiagonalExit) {
    LoadBoard("VariousObjects", {"B R", "R B"});
    Resolve({"r1c0", "r0c1"}, GridDirection::ForwardRight);
    RunSeconds(6);
    EXPECT_EQ(money().levelEarned_Money, 10);
    EXPECT_TRUE(Near(Figure("r1c0").transform().position(), {10, 0.5f, 10}, 0));
    EXPECT_TRUE(Near(Figure("r0c1").transform().position(), {10, 0, 10}, 0));
}

TEST_F(GroupTest, ACubemanGroupStandsUpHopsAndRunsToTheBackExit) {
    LoadBoard("Cubeman", {"R R R B"});
    const std::vector<std::string> cells = {"r0c0", "r0c1", "r0c2"};
    Select(cells, GridDirection::Right);
    RunSeconds(0.2);  // the selected figures sit down
    for (const auto& c : cells)
        EXPECT_FLOAT_EQ(Figure(c).transform().position().y, -0.18f);
    const Vector3 seat = Figure("r0c0").transform().position();
    board().GroupedAction();
    for (const auto& c : cells)
        EXPECT_FLOAT_EQ(Figure(c).transform().position().y, -0.18f) << "released light only";
    Record(cells);
    RunSeconds(8);

    // The first physics step stands figure 0 up at once (speed 100); its hop starts a step later.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_TRUE(Near(steps[0].positions[0], {seat.x, 0, seat.z}, 0));
    EXPECT_GT(steps[1].positions[0].y, 0);
    EXPECT_EQ(money().levelEarned_Money, 30);

    // Cubemen leave for (0, own height, -20) whatever the direction, facing backward; the
    // last one runs with its smoke. A target still sits at -0.18 when the hop onto it begins,
    // so each landing is 1 - 0.18 above the last.
    const float heights[3] = {1.64f, 0.82f, 0};
    for (size_t k = 0; k < 3; ++k) {
        CharacterControl& f = Figure(cells[k]);
        EXPECT_TRUE(Near(f.transform().position(), {0, heights[k], -20})) << cells[k];
        EXPECT_TRUE(Near(f.transform().forward(), {0, 0, -1}, 1e-5f)) << cells[k];
        bool ran = false;
        for (const auto& t : f.animator->lastTriggers())
            ran = ran || t.name == "Run";
        EXPECT_EQ(ran, k == 2) << cells[k];
        EXPECT_EQ(f.walkingSmoke->activeSelf(), k == 2) << cells[k];
        EXPECT_EQ(f.animator->lastTriggers().back().name, "Idle_1") << cells[k];
    }
}

// A rainbow figure in a group takes the group's colour (the last non-rainbow figure's) through
// SetSkinColor; its colour-change burst follows its colour field, which only the scissors of a
// button board overwrite. Undo gives the rainbow look back.
struct RainbowCase {
    const char* family;
    const char* row;      // the group is its first three cells, in direction Right
    const char* rainbow;  // the rainbow figure's cell
    const char* donor;    // VariousObjects: the first non-rainbow figure lends its model
    const char* burst;    // the colour-change burst spawned under the rainbow cell
};

class RainbowTest : public LevelTest, public ::testing::WithParamInterface<RainbowCase> {};

TEST_P(RainbowTest, TakesTheGroupsLookAndGivesItBackOnUndo) {
    const RainbowCase& c = GetParam();
    LoadBoard(c.family, {c.row});
    CharacterControl& rainbow = Figure(c.rainbow);
    ASSERT_TRUE(rainbow.isRainbow);
    const Color blue = game().characterMats[size_t(CharacterColor::Blue)]->color;
    const Color rainbowColor = game().characterMats.back()->color;

    Resolve({"r0c0", "r0c1", "r0c2"}, GridDirection::Right);
    EXPECT_EQ(board().currenstColor, CharacterColor::Blue);
    RunSeconds(1.5);  // on a button board the scissors have set out for the rainbow figure
    EXPECT_NE(rainbow.transform().parent()->Find(c.burst), nullptr) << c.burst;
    const std::string family = c.family;
    if (family == "VariousObjects") {
        CharacterControl& donor = Figure(c.donor);
        ASSERT_TRUE(rainbow.cloneRainbowObj);
        GameObject& clone = *rainbow.cloneRainbowObj;
        EXPECT_EQ(clone.transform().parent(), rainbow.transform().GetChild(0));
        EXPECT_EQ(clone.GetComponent<MeshFilter>()->mesh,
                  donor.characterObj->GetComponent<MeshFilter>()->mesh);
        EXPECT_TRUE(Near(clone.transform().localPosition,
                         donor.characterObj->transform().localPosition, 0));
        EXPECT_NE(clone.GetComponent<AppearScript>(), nullptr);
        EXPECT_FALSE(rainbow.characterObj->activeSelf());
    } else {
        Renderer& r = family == "Cubeman" ? static_cast<Renderer&>(*rainbow.SkinMeshRenderer)
                                          : *rainbow.meshRenderer;
        EXPECT_EQ(r.sharedMaterials[0]->color, blue);
        if (family == "Button") {
            EXPECT_EQ(rainbow.characterColor, CharacterColor::Blue);
            EXPECT_EQ(Cell(c.rainbow).characterColor, CharacterColor::Blue);
        }
    }

    board().Back();
    Frames(1);
    if (family == "VariousObjects") {
        EXPECT_FALSE(rainbow.cloneRainbowObj);
        EXPECT_TRUE(rainbow.characterObj->activeSelf());
    } else {
        Renderer& r = family == "Cubeman" ? static_cast<Renderer&>(*rainbow.SkinMeshRenderer)
                                          : *rainbow.meshRenderer;
        EXPECT_EQ(r.sharedMaterials[0]->color, rainbowColor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachFamily, RainbowTest,
    ::testing::Values(RainbowCase{"VariousObjects", "B * B R", "r0c1", "r0c0", "Sparkle_Red"},
                      RainbowCase{"VariousObjects", "* B B R", "r0c0", "r0c1", "Sparkle_Red"},
                      RainbowCase{"Cubeman", "B * B R", "r0c1", "", "Sparkle_Red"},
                      RainbowCase{"Button", "B * B R", "r0c1", "", "Sparkle_Blue"}),
    [](const auto& param) {
        std::string first = std::string(param.param.rainbow) == "r0c0" ? "RainbowFirst" : "";
        return std::string(param.param.family) + first;
    });

}  // namespace
}  // namespace ph::test
