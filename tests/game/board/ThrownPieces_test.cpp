// The pieces of a broken stone or crate: moved under their new parent, each thrown by an impulse
// of at most 12 (8 × 1.5 × a point inside the unit sphere) and destroyed 0.5 to 1.5 seconds
// later; a crate standing at the top level of the scene still leaves its pieces flying.
#include <gtest/gtest.h>

#include "game/board/BoxControl.h"
#include "game/board/ThrownPieces.h"
#include "platform/content/Templates.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/LevelFixture.h"

namespace ph::test {
namespace {

using ThrownPiecesTest = LevelTest;

TEST_F(ThrownPiecesTest, EachPieceChangesParentIsThrownAndGoesWithinItsTime) {
    LoadBoard("VariousObjects", {"R R"});
    GameObject* holder = GameObject::Create("Holder");
    GameObject* parent = GameObject::Create("Parent");
    std::vector<Ref<Rigidbody>> bodies;
    for (int i = 0; i < 8; ++i) {
        GameObject* piece = GameObject::Create("Piece", &holder->transform());
        auto* body = piece->AddComponent<Rigidbody>();
        body->useGravity = false;  // what moves them is the throw alone
        body->mass = 2;
        bodies.emplace_back(body);
    }
    ThrowPieces(holder->transform().children(), &parent->transform());
    EXPECT_TRUE(holder->transform().children().empty());
    EXPECT_EQ(parent->transform().children().size(), 8u);

    UntilPhysicsStep();
    float fastest = 0;
    for (auto& b : bodies) {
        float impulse = math::Distance(b->velocity, Vector3(0, 0, 0)) * b->mass;
        EXPECT_LE(impulse, 12.0f + 1e-4f);
        fastest = std::max(fastest, impulse);
    }
    EXPECT_GT(fastest, 1.0f) << "the pieces fly";

    RunSeconds(0.45);
    for (auto& b : bodies)
        EXPECT_TRUE(b && !b->gameObject().markedForDestroy()) << "no piece goes before 0.5 s";
    RunSeconds(1.1);
    for (auto& b : bodies)
        EXPECT_FALSE(b) << "every piece is gone after 1.5 s";
}

TEST_F(ThrownPiecesTest, ACrateAtTheTopLevelLeavesItsPiecesFlying) {
    LoadBoard("VariousObjects", {"R R"});
    GameObject* crate = Instantiate(*Templates::Find("Box"));
    crate->GetComponent<BoxControl>()->Broken();
    Frames(1);
    EXPECT_EQ(ObjectTable::Resolve(crate->handle()), nullptr);
    GameObject* plank = GameObject::Find("Plank0");
    ASSERT_NE(plank, nullptr) << "the planks outlive the crate";
    EXPECT_EQ(plank->transform().parent(), nullptr);
}

}  // namespace
}  // namespace ph::test
