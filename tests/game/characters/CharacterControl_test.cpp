// The figure's look and feedback: selection highlight, animation triggers, bomb darkening, and
// the resting state undo puts it back into.
#include "game/characters/CharacterControl.h"

#include <gtest/gtest.h>

#include "game/board/BombControl.h"
#include "game/board/GridControl.h"
#include "game/flow/GameManager.h"
#include "platform/visual/Animator.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Outline.h"
#include "platform/visual/SkinnedMeshRenderer.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

// The tests call a figure's methods directly on a loaded board, without making moves, and then
// read its outline, triggers, materials, marks and height. The family passed to LoadBoard decides
// which behaviour applies: a Cubeman has an animator and a skinned mesh, while VariousObjects and
// Button figures have no animator. SetSelected and SetUnSelected form one pair, and SetSkinColor
// is reversed by BackToOriPos, so several tests go through a pair and compare with values saved at
// the start. Sitting, standing and destruction need frames to finish, which is why some checks
// wait.
class FigureTest : public LevelTest {};

TEST_F(FigureTest, SelectionSwitchesTheOutlineAndSeatsACubeman) {
    LoadBoard("Cubeman", {"R B"});
    CharacterControl& f = Figure("r0c0");
    Outline& outline = *f.GetComponent<Outline>();
    f.SetSelected();
    EXPECT_EQ(outline.outlineLayer, 1);
    EXPECT_EQ(outline.frontColor, (Color{1, 0.92156863f, 0.015686275f, 1}));
    // The figure sits down over several frames; 0.2 seconds is enough to reach the seated height
    // of -0.18, where standing is 0.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(f.transform().position().y, -0.18f);

    f.SetUnSelected(true);  // the highlight only: it stays seated
    EXPECT_EQ(outline.outlineLayer, 0);
    EXPECT_EQ(outline.frontColor, (Color{0, 0, 0, 1}));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(f.transform().position().y, -0.18f);

    // Unselecting an unselected figure changes nothing, not even the outline.
    outline.outlineLayer = 7;
    // The figure is already unselected, so even false, which otherwise makes it stand, must return
    // early. The 7 is a marker that would be overwritten if the outline were touched.
    f.SetUnSelected(false);
    RunSeconds(0.2);
    EXPECT_EQ(outline.outlineLayer, 7);
    EXPECT_FLOAT_EQ(f.transform().position().y, -0.18f);

    // Selecting again is needed first, because only a selected figure reacts to SetUnSelected.
    // This time false lifts it from -0.18 to 0.
    f.SetSelected();
    f.SetUnSelected(false);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(f.transform().position().y, 0) << "stood up again";
}

TEST_F(FigureTest, ACubemansTriggersResetThenSet) {
    LoadBoard("Cubeman", {"R B"});
    CharacterControl& f = Figure("r0c0");
    Animator& a = *f.animator;
    // One row per method: the triggers it must clear and the one it must set.
    struct Case {
        void (CharacterControl::*op)();
        std::vector<const char*> resets;
        const char* set;
    };
    const Case cases[] = {
        {&CharacterControl::RiseHandAnimation, {"Idle_1"}, "HandBomb"},
        {&CharacterControl::WalkAnimation, {"Idle_1"}, "Walk"},
        {&CharacterControl::IdleAnimation, {"Walk"}, "Idle_1"},
        {&CharacterControl::HelpAnimation, {"Walk", "Idle_1"}, "Help"},
        {&CharacterControl::AngryAnimation, {"Idle_1"}, "Angry"},
        {&CharacterControl::RunAnimation, {}, "Run"},
        {&CharacterControl::BombAnimation, {"HandBomb"}, "Fall"},
    };
    for (const Case& c : cases) {
        // The triggers to be cleared are set first, otherwise a missing reset would go unnoticed.
        // For HelpAnimation, Walk and Idle_1 are both on before the call, and afterwards only Help
        // of those three may be on.
        for (const char* r : c.resets)
            a.SetTrigger(r);
        (f.*c.op)();
        for (const char* r : c.resets)
            EXPECT_FALSE(a.IsTriggerSet(r)) << c.set << " resets " << r;
        EXPECT_TRUE(a.IsTriggerSet(c.set)) << c.set;
        // The rows share one animator and no frame runs between them, so flags from earlier rows
        // can linger. Asking for the newest trigger proves that this call set it.
        EXPECT_EQ(a.lastTriggers().back().name, c.set);
    }
    // Either crash trigger may be chosen, so both names are accepted, while the returned value is
    // the same for both.
    EXPECT_FLOAT_EQ(f.CrashAnimation(), 1.5f);
    std::string crash = a.lastTriggers().back().name;
    EXPECT_TRUE(crash == "Crash_1" || crash == "Crash_2") << crash;
}

TEST_F(FigureTest, OtherFamiliesHaveNoTriggersAndButtonsDoNotDarken) {
    for (const char* family : {"VariousObjects", "Button"}) {
        LoadBoard(family, {"R B"});
        CharacterControl& f = Figure("r0c0");
        // Without an animator the calls below must skip their triggers, and CrashAnimation must
        // still return its 1.5.
        EXPECT_FALSE(f.animator) << family;
        // Colours are copied by value here, so later changes to the material do not alter what is
        // compared.
        const Color before = f.meshRenderer->sharedMaterials[0]->color;
        const Color neighbour = Figure("r0c1").meshRenderer->sharedMaterials[0]->color;
        f.RiseHandAnimation();
        f.WalkAnimation();
        f.IdleAnimation();
        f.HelpAnimation();
        f.AngryAnimation();
        f.RunAnimation();
        EXPECT_FLOAT_EQ(f.CrashAnimation(), 1.5f) << family;
        f.BombAnimation();
        const Color after = f.meshRenderer->sharedMaterials[0]->color;
        if (std::string(family) == "Button") {
            EXPECT_EQ(after, before);
        } else {
            // Each channel drops by 0.7 with no clamping, so 0.2 would become -0.5; alpha ends at
            // 1.
            EXPECT_EQ(after, (Color{before.r - 0.7f, before.g - 0.7f, before.b - 0.7f, 1}));
            EXPECT_EQ(Figure("r0c1").meshRenderer->sharedMaterials[0]->color, neighbour)
                << "other figures keep their colour";
        }
    }
}

TEST_F(FigureTest, ACubemanDarkensEveryMaterialWhenItsBombExplodes) {
    LoadBoard("Cubeman", {"R B"});
    CharacterControl& f = Figure("r0c0");
    std::vector<Color> before;
    for (auto& m : f.SkinMeshRenderer->sharedMaterials)
        before.push_back(m->color);
    f.BombAnimation();
    // The slot count must be unchanged before the loop indexes both lists by the same position.
    ASSERT_EQ(f.SkinMeshRenderer->sharedMaterials.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(f.SkinMeshRenderer->sharedMaterials[i]->color,
                  (Color{before[i].r - 0.7f, before[i].g - 0.7f, before[i].b - 0.7f, 1}))
            << i;
}

TEST_F(FigureTest, BackToOriPosRestoresTheRestingPose) {
    LoadBoard("Cubeman", {"Rb3 B"});
    CharacterControl& bomber = Figure("r0c0");
    CharacterControl& plain = Figure("r0c1");
    // The bomb is hidden first so that its return further down is the work of BackToOriPos.
    bomber.Bomb->BombHide();
    std::vector<float> heights;
    for (CharacterControl* f : {&bomber, &plain}) {
        f->transform().localRotation = math::Euler(0, 45, 0);
        // A sit-down is left in progress so that BackToOriPos has a running coroutine to stop. If
        // it kept running, the height would move away from the one recorded just after the call.
        f->StartCoroutine(f->StandOrSitCoro(false, 5));
        f->BackToOriPos();
        heights.push_back(f->transform().position().y);
    }
    RunSeconds(0.3);
    for (CharacterControl* f : {&bomber, &plain}) {
        // The comparison serves as an index: false picks entry 0 for the bomber, true picks entry
        // 1 for the plain figure.
        EXPECT_FLOAT_EQ(f->transform().position().y, heights[f == &plain])
            << "the sit-down was stopped (the caller puts it back in place)";
        // Yaw 180 turns forward to (0, 0, -1); the 45 degrees set above would give about (0.71, 0,
        // 0.71).
        EXPECT_TRUE(Near(f->transform().forward(), {0, 0, -1})) << "faces yaw 180";
    }
    EXPECT_TRUE(bomber.Bomb->isActivated);
    EXPECT_TRUE(bomber.Bomb->BombObj->activeSelf());
    // The resting pose depends on the bomb: its carrier raises a hand, a figure without one idles.
    EXPECT_EQ(bomber.animator->lastTriggers().back().name, "HandBomb");
    EXPECT_EQ(plain.animator->lastTriggers().back().name, "Idle_1");
}

TEST_F(FigureTest, ARainbowVariousObjectShowsItsOwnModelAfterEveryBackToOriPos) {
    LoadBoard("VariousObjects", {"R * B"});
    CharacterControl& rainbow = Figure("r0c1");
    // The red figure's model is passed in as the one to borrow, which creates cloneRainbowObj.
    rainbow.SetSkinColor(CharacterColor::Red, Figure("r0c0").characterObj.get());
    ASSERT_TRUE(rainbow.cloneRainbowObj);
    // The handle is taken before the reset, since afterwards it is the only way to ask whether the
    // clone is gone.
    Handle clone = rainbow.cloneRainbowObj->handle();
    rainbow.BackToOriPos();
    Frames(1);
    EXPECT_EQ(ObjectTable::Resolve(clone), nullptr);
    EXPECT_TRUE(rainbow.characterObj->activeSelf());
    // A second reset finds no clone to remove and must still leave the figure's own model shown.
    rainbow.BackToOriPos();
    EXPECT_FALSE(rainbow.cloneRainbowObj);
    EXPECT_TRUE(rainbow.characterObj->activeSelf());
}

// A rainbow cube person or button that joins a group wears the group colour's mark with its
// colour, as a rainbow object borrows a model, and gets its star back with undo.
TEST_F(FigureTest, ARainbowFigureWearsItsGroupsMarkUntilUndo) {
    for (const char* family : {"Cubeman", "Button"}) {
        SCOPED_TRACE(family);
        LoadBoard(family, {"* B"});
        CharacterControl& rainbow = Figure("r0c0");
        ASSERT_TRUE(rainbow.colorMark);
        const auto star = rainbow.colorMark->sharedMesh();
        const auto blue = Figure("r0c1").colorMark->sharedMesh();
        // If both marks shared one mesh, the checks below would pass without any change of mark.
        ASSERT_NE(star, blue);
        // A Cubeman is drawn by its skinned renderer and a Button by its plain one. The cast gives
        // both branches a common base type, and the reference lets later checks read the current
        // materials.
        const Renderer& look = rainbow.SkinMeshRenderer
                                   ? static_cast<Renderer&>(*rainbow.SkinMeshRenderer)
                                   : *rainbow.meshRenderer;
        rainbow.SetSkinColor(CharacterColor::Blue, nullptr);
        EXPECT_EQ(rainbow.colorMark->sharedMesh(), blue);
        // Blue is index 1 in characterMats, and the rainbow's own material is the last entry,
        // which the reset puts back in slot 0.
        EXPECT_EQ(look.sharedMaterials.at(0), game().characterMats.at(1));
        rainbow.BackToOriPos();
        EXPECT_EQ(rainbow.colorMark->sharedMesh(), star);
        EXPECT_EQ(look.sharedMaterials.at(0), game().characterMats.back());
    }
}

// A figure template without material slots, or a level without its colour materials, is a fault
// of the content: reported as an error, never written past the end of a list.
TEST_F(FigureTest, MissingMaterialsAreAnErrorNotACrash) {
    LoadBoard("Cubeman", {"* B"});
    CharacterControl& rainbow = Figure("r0c0");
    // With no slots, both dressing and resetting must fail through a bounds-checked access.
    rainbow.SkinMeshRenderer->SetMaterials({});
    EXPECT_THROW(rainbow.SetSkinColor(CharacterColor::Blue, nullptr), std::out_of_range);
    EXPECT_THROW(rainbow.BackToOriPos(), std::out_of_range);
    // The second figure still has its slots, so the exception here comes from the level's emptied
    // colour list.
    game().characterMats.clear();
    EXPECT_THROW(Figure("r0c1").SetSkinColor(CharacterColor::Blue, nullptr), std::out_of_range);
}

}  // namespace
}  // namespace ph::test
