#include <SDL.h>
#include <stb_image.h>

#include <filesystem>

#include "platform/sdl/Desktop.h"
#include "platform/sdl/Screenshot.h"
#include "tests/platform/gl/BoardScene.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {
namespace fs = std::filesystem;

class ScreenshotTest : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        folder =
            fs::temp_directory_path() /
            ("pairhop-shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(folder);
    }
    void TearDown() override {
        PixelTest::TearDown();
        fs::remove_all(folder);
    }
    // The PNG's pixels, RGBA top row first; empty when it does not read.
    static Picture Load(const fs::path& file) {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4);
        if (!data) return p;
        p.rgba.assign(data, data + size_t(p.width) * size_t(p.height) * 4);
        stbi_image_free(data);
        return p;
    }
    fs::path folder;
};

TEST_F(ScreenshotTest, TheSavedPictureIsTheFrameWithTheBoardOnIt) {
    BoardScene board = BuildBoard({});
    Picture frame = Render();
    std::string error;
    fs::path file = folder / "sub" / "board.png";
    ASSERT_TRUE(Desktop::SaveScreenshot(file.string(), error)) << error;
    Picture saved = Load(file);
    ASSERT_EQ(saved.width, 540);
    ASSERT_EQ(saved.height, 960);
    EXPECT_EQ(saved.rgba, frame.rgba);
    // Not blank: the background, tiles, figures of six colours and their rims.
    EXPECT_GT(saved.DistinctColors(), 100);
    EXPECT_GT(saved.Share(0, 0, 540, 960, FigurePalette()[0]), 0.005f);
}

TEST_F(ScreenshotTest, F12SavesIntoTheDataDirectory) {
    BuildBoard({});
    Application::SetPersistentDataPath(folder.string());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&e);
    Desktop::RunFrames(2);
    Application::SetPersistentDataPath("");
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_EQ(entry.path().filename().string().rfind("pairhop-", 0), 0u);
        EXPECT_EQ(Load(entry.path()).width, 540);
        ++shots;
    }
    EXPECT_EQ(shots, 1);
}

TEST(ScreenshotFiles, NothingToSaveIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(
        WritePng((fs::temp_directory_path() / "pairhop-empty.png").string(), 0, 0, {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WritePng("/proc/no-such-place/shot.png", 1, 1, {0, 0, 0, 255}, error));
}

}  // namespace
}  // namespace ph::test
