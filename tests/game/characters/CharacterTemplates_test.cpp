// Every reference the figures' operations follow exists in the content of each family: models,
// renderers, outline, smoke, bomb, animator triggers, effects, materials and the scissors.
#include <gtest/gtest.h>

#include <set>

#include "game/board/BombControl.h"
#include "game/board/GridManager.h"
#include "game/board/Scissors.h"
#include "game/characters/CharacterControl.h"
#include "game/flow/GameManager.h"
#include "platform/visual/Animator.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Outline.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/SkinnedMeshRenderer.h"
#include "platform/visual/TextMesh.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

std::set<std::string> Triggers(const Animator& a) {
    std::set<std::string> out;
    for (const auto& t : a.runtimeAnimatorController->transitions)
        out.insert(t.trigger);
    return out;
}

void ExpectFigure(const GameObject& tpl, CharacterType family, bool rainbow, int color) {
    SCOPED_TRACE(tpl.name);
    auto* f = tpl.GetComponent<CharacterControl>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->characterType, family);
    EXPECT_EQ(f->isRainbow, rainbow);
    if (!rainbow) {
        EXPECT_EQ(int(f->characterColor), color);
    }
    EXPECT_TRUE(f->characterObj);
    ASSERT_TRUE(f->outline);
    ASSERT_TRUE(f->walkingSmoke);
    EXPECT_FALSE(f->walkingSmoke->activeSelf());
    ASSERT_TRUE(f->Bomb);
    EXPECT_FALSE(f->Bomb->gameObject().activeSelf()) << "shown only by SetBomb";
    EXPECT_TRUE(f->Bomb->BombObj);
    EXPECT_TRUE(f->Bomb->currentNumText);
    EXPECT_TRUE(f->Bomb->explodeParticleObj);
    if (family == CharacterType::Cubeman) {
        ASSERT_TRUE(f->animator);
        ASSERT_TRUE(f->SkinMeshRenderer);
        EXPECT_FALSE(f->SkinMeshRenderer->sharedMaterials.empty());
        std::set<std::string> have = Triggers(*f->animator);
        for (const char* t :
             {"Idle_1", "Walk", "Run", "HandBomb", "Help", "Angry", "Fall", "Crash_1", "Crash_2"})
            EXPECT_TRUE(have.count(t)) << "trigger " << t;
    } else {
        ASSERT_TRUE(f->meshRenderer);
        EXPECT_FALSE(f->meshRenderer->sharedMaterials.empty());
        // The rainbow look of a rigid object is a copy placed under the figure's first child.
        if (family == CharacterType::VariousObjects) {
            EXPECT_GT(tpl.transform().childCount(), 0);
        }
    }
}

class TemplatesTest : public LevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TemplatesTest, EveryFigureOfTheFamilyHasWhatItsOperationsUse) {
    LoadBoard(GetParam(), {"R B"});
    GameManager& gm = game();
    const CharacterType family = gm.characterType;
    std::vector<const std::vector<TemplateRef<GameObject>>*> sets = {&gm.charactersObj};
    if (family == CharacterType::VariousObjects)
        sets = {&gm.Various_characters_Set_1, &gm.Various_characters_Set_2,
                &gm.Various_characters_Set_3};
    for (const auto* set : sets) {
        ASSERT_EQ(set->size(), 6u);
        for (size_t c = 0; c < 6; ++c) {
            ASSERT_TRUE((*set)[c]) << "colour " << c;
            ExpectFigure(*(*set)[c], family, false, int(c));
        }
    }
    ASSERT_TRUE(gm.rainbowCharacterObj);
    ExpectFigure(*gm.rainbowCharacterObj, family, true, 0);

    // Played without telling colours apart: within a set every colour and the rainbow figure
    // have a shape of their own (the object's model, the hat, the button's outline).
    auto shape = [&](const GameObject& tpl) {
        const auto* f = tpl.GetComponent<CharacterControl>();
        if (family == CharacterType::VariousObjects)
            return f->characterObj->GetComponent<MeshFilter>()->sharedMesh();
        EXPECT_TRUE(f->colorMark) << tpl.name;
        return f->colorMark ? f->colorMark->sharedMesh() : nullptr;
    };
    for (const auto* set : sets) {
        std::set<const Mesh*> shapes = {shape(*gm.rainbowCharacterObj).get()};
        for (const auto& figure : *set)
            EXPECT_TRUE(shapes.insert(shape(*figure).get()).second) << figure->name;
        EXPECT_EQ(shapes.count(nullptr), 0u);
    }
    // A cube person's hat is worn in the body's colour slot, so a colour change and the bomb's
    // darkening reach it too.
    if (family == CharacterType::Cubeman) {
        const auto* f = gm.rainbowCharacterObj->GetComponent<CharacterControl>();
        bool worn = false;
        for (const auto& part : f->SkinMeshRenderer->bodyParts)
            worn |= part.part.get() == f->colorMark.get() && part.material == 0;
        EXPECT_TRUE(worn);
    }

    EXPECT_EQ(gm.characterMats.size(), 7u) << "six colours and the rainbow";
    for (const auto* effects : {&gm.changeColorEffects, &gm.groupepdEffects}) {
        ASSERT_EQ(effects->size(), 6u);
        for (const auto& e : *effects) {
            ASSERT_TRUE(e);
            EXPECT_NE(e->GetComponentInChildren<ParticleSystem>(true), nullptr) << e->name;
        }
    }
    Scissors& scissors = *board().scissorsObj;
    ASSERT_TRUE(scissors.animator);
    EXPECT_TRUE(Triggers(*scissors.animator).count("Cut"));
}

INSTANTIATE_TEST_SUITE_P(Families, TemplatesTest,
                         ::testing::Values("VariousObjects", "Cubeman", "Button"));

}  // namespace
}  // namespace ph::test
