// The game's own content folder opens, and every scene of its build and every template loads
// without an error.
#include <gtest/gtest.h>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

TEST(ContentCheck, EverySceneAndTemplateLoads) {
    Engine::Get().Reset();
    RegisterAllTypes();
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR)) << Content::errors().front();
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        EXPECT_TRUE(Engine::Get().LoadSceneNow(i))
            << Engine::Get().sceneNames()[static_cast<size_t>(i)] << ": "
            << Content::errors().front();
        Engine::Get().Frame(1.0 / 60);
    }
    for (const auto& name : Templates::Names()) {
        Templates::Lookup l = Templates::Load(name);
        EXPECT_EQ(l.status, Templates::Status::Found)
            << name << ": " << (l.errors.empty() ? "" : l.errors.front());
    }
    Content::Close();
    Engine::Get().Reset();
}

}  // namespace
}  // namespace ph
