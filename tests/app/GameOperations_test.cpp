// How the window's keys reach the game: operations by the names of the method tables, run in the
// next frame.
#include "app/GameOperations.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Core.h"

namespace ph {
namespace {

// Stands in for the game's manager: an operation by name, as the undo key reaches it.
class FakeManager : public Component {
    PH_COMPONENT(FakeManager)
  public:
    int backs = 0;
    void ButtonBackPressed() { ++backs; }
    void Throw() { throw std::runtime_error("broken"); }
    template <class M>
    static void methods(M& m) {
        m("ButtonBackPressed", &FakeManager::ButtonBackPressed);
        m("Throw", &FakeManager::Throw);
    }
};
PH_DEFINE_COMPONENT(FakeManager)

TEST(GameOperations, RunByNameInTheNextFrameAndMissingOnesAreReported) {
    Engine::Get().Reset();
    Log::Clear();
    TypeRegistry::Register<FakeManager>();
    EXPECT_FALSE(PostGameOperation("FakeManager", "ButtonBackPressed"));  // none in the scene
    auto* m = GameObject::Create("Game")->AddComponent<FakeManager>();
    EXPECT_TRUE(PostGameOperation("FakeManager", "ButtonBackPressed"));
    EXPECT_EQ(m->backs, 0);
    Engine::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(m->backs, 1);
    EXPECT_FALSE(PostGameOperation("FakeManager", "Jump"));
    EXPECT_FALSE(PostGameOperation("NoSuchType", "ButtonBackPressed"));
    EXPECT_TRUE(PostGameOperation("FakeManager", "Throw"));
    Engine::Get().Frame(1.0 / 60.0);  // logged, not fatal
    EXPECT_TRUE(Log::Contains("Exception in FakeManager.Throw on 'Game': broken"));
    Engine::Get().Reset();
}

}  // namespace
}  // namespace ph
