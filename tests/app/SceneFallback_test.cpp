// A scene that cannot be loaded during play sends the player to one that can, with a notice
// saying so, instead of leaving an empty screen: from the boot scene to the next level that loads;
// when none loads, the notice stands alone.
#include "game/flow/SceneFallback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace ph {
namespace {

namespace fs = std::filesystem;

class SceneFallback : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pairhop-fallback-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(PAIRHOP_CONTENT_DIR, dir, fs::copy_options::recursive);
        Engine::Get().Reset();
        Log::Clear();
        Prefs::Close();
        RegisterAllTypes();
    }
    void TearDown() override {
        Content::Close();
        Engine::Get().Reset();
        fs::remove_all(dir);
    }
    // A component type the game does not have: the scene no longer loads.
    void Break(const std::string& scene) {
        fs::path file = dir / "scenes" / (scene + ".json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        size_t at = s.find("\"objects\": [");
        ASSERT_NE(at, std::string::npos);
        s.insert(at + 12, R"({"components": [{"type": "NoSuchComponent"}]},)");
        std::ofstream(file) << s;
    }
    // Plays from the boot scene until it has handed over to another scene.
    void Boot() {
        ASSERT_TRUE(Content::Open(dir.string())) << Content::errors().front();
        ASSERT_TRUE(Engine::Get().LoadSceneNow(0));
        for (int i = 0; i < 900 && SceneManager::GetActiveScene().buildIndex == 0; ++i)
            Engine::Get().Frame(1.0 / 60);
        Engine::Get().Frame(1.0 / 60);
    }
    std::string NoticeText() {
        for (const auto& o : Engine::Get().objects())
            if (o && o->name == "LoadNotice" && !o->isTemplate())
                if (auto* text = o->GetComponentInChildren<Text>(true)) return text->text;
        return "<no notice>";
    }
    fs::path dir;
};

TEST_F(SceneFallback, ABrokenLevelFromTheBootSceneGoesOnToTheNextLevelThatLoads) {
    Break("Level01");
    Boot();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level02");
    const std::string message =
        "Level01 could not be loaded (its content has errors); Level02 is shown instead";
    EXPECT_EQ(NoticeText(), message);
    EXPECT_TRUE(Log::Contains(message));
    // The notice goes after a while; the scene stays.
    const int frames = static_cast<int>(60 * (kSceneFallbackNoticeSeconds + 1));
    for (int i = 0; i < frames; ++i)
        Engine::Get().Frame(1.0 / 60);
    EXPECT_EQ(NoticeText(), "<no notice>");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level02");
}

TEST_F(SceneFallback, WhenNoLevelLoadsTheNoticeStandsAlone) {
    for (const auto& file : fs::directory_iterator(dir / "scenes"))
        if (file.path().stem() != "Boot") Break(file.path().stem().string());
    Boot();
    EXPECT_EQ(NoticeText(), "No level could be loaded: the game's content has errors");
    // Play does not go round the boot scene asking for the broken level again.
    for (int i = 0; i < 600; ++i)
        Engine::Get().Frame(1.0 / 60);
    EXPECT_NE(SceneManager::GetActiveScene().buildIndex, 0);
}

}  // namespace
}  // namespace ph
