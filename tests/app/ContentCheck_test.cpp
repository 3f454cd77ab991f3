// The game's own content folder opens, and every scene of its build and every template loads
// without an error; a scene's first frame logs no warning (a level longer than its HUD, a
// reference left out of the level template).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"

namespace ph {
namespace {

TEST(ContentCheck, EverySceneAndTemplateLoads) {
    Engine::Get().Reset();
    // Levels save their start: a scratch store, so saving is not what the check finds.
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("pairhop-contentcheck-" + std::to_string(::getpid()));
    ASSERT_TRUE(Prefs::Open(data.string()).ok);
    RegisterAllTypes();
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR)) << Content::errors().front();
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        EXPECT_TRUE(Engine::Get().LoadSceneNow(i))
            << Engine::Get().sceneNames()[static_cast<size_t>(i)] << ": "
            << Content::errors().front();
        Log::Clear();
        Engine::Get().Frame(1.0 / 60);
        for (const auto& l : Log::Lines())
            EXPECT_TRUE(l.level == Log::Level::Info)
                << Engine::Get().sceneNames()[static_cast<size_t>(i)] << ": " << l.text;
    }
    for (const auto& name : Templates::Names()) {
        Templates::Lookup l = Templates::Load(name);
        EXPECT_EQ(l.status, Templates::Status::Found)
            << name << ": " << (l.errors.empty() ? "" : l.errors.front());
    }
    Content::Close();
    Engine::Get().Reset();
    Prefs::Close();
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace ph
