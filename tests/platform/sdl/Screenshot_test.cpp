#include <SDL.h>
#include <stb_image.h>

#include <filesystem>

#include "platform/gl/Gl.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
    // The window's own pixels after the picture is copied into its middle 300 columns, with bars
    // of 120 either side (the offscreen driver keeps its surface at the size it opened with).
    Picture PresentBetweenBars() {
        renderer()->Present(540, 960, {120, 0, 300, 960});
        std::vector<unsigned char> pixels(size_t(540) * 960 * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 540, 960, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return Picture{540, 960, pixels};
    }
    fs::path folder;
};

TEST_F(ScreenshotTest, TheSavedPictureIsTheFrameWithTheBoardOnIt) {
    BoardScene board = BuildBoard({});
    Picture frame = Render();
    std::string error;
    // Neither folder exists yet, so saving has to create both.
    fs::path file = folder / "sub" / "board.png";
    ASSERT_TRUE(Desktop::SaveScreenshot(file.string(), error)) << error;
    Picture saved = Load(file);
    ASSERT_EQ(saved.width, 540);
    ASSERT_EQ(saved.height, 960);
    // PNG is lossless, so the bytes must match exactly.
    EXPECT_EQ(saved.rgba, frame.rgba);
    // Not blank: the background, tiles, figures of six colours and their rims.
    EXPECT_GT(saved.DistinctColors(), 100);
    EXPECT_GT(saved.Share(0, 0, 540, 960, FigurePalette()[0]), 0.005f);
}

// A window wider than the game: the bars beside the picture are the scene's background (its
// camera's clear colour), not black, in the window itself and in a screenshot of the whole window,
// which holds the game's picture in the middle as it was drawn.
TEST_F(ScreenshotTest, AWideWindowShowsTheScenesColourBesideTheGame) {
    BoardScene board = BuildBoard({});
    Render();
    const Color ground = board.camera->backgroundColor;
    EXPECT_EQ(renderer()->background(), ground);
    Picture window = PresentBetweenBars();
    EXPECT_EQ(window.ShareExact(0, 0, 120, 960, ground, 0.02f), 1.0f);
    EXPECT_EQ(window.ShareExact(420, 0, 120, 960, ground, 0.02f), 1.0f);

    ResizeWindow(960, 540);
    Picture frame = Render(2);
    ASSERT_EQ(frame.width, 405);  // the centred 3:4 part
    std::string error;
    fs::path file = folder / "wide.png";
    ASSERT_TRUE(Desktop::SaveScreenshot(file.string(), error, ColorVision::Normal, true)) << error;
    Picture saved = Load(file);
    ASSERT_EQ(saved.width, 960);
    ASSERT_EQ(saved.height, 540);
    EXPECT_EQ(saved.ShareExact(0, 0, 277, 540, ground, 0.02f), 1.0f);
    EXPECT_EQ(saved.ShareExact(682, 0, 278, 540, ground, 0.02f), 1.0f);
    for (int y = 0; y < 540; y += 37)
        for (int x = 0; x < 405; x += 29)
            EXPECT_EQ(saved.At(277 + x, y), frame.At(x, y)) << x << "," << y;
}

// A panel's dim over the whole screen (the leave question, the game-over and win panels) dims the
// bars too: they wear the colour the picture's background shows under it.
TEST_F(ScreenshotTest, TheBarsDimWithAPanelThatCoversTheScreen) {
    BoardScene board = BuildBoard({});
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->layer = 5;
    canvasObject->AddComponent<Canvas>()->referenceResolution = {540, 960};
    GameObject* panel = GameObject::Create("Dim", &canvasObject->transform());
    auto* rt = panel->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    panel->AddComponent<Image>()->color = {0.12f, 0.16f, 0.21f, 0.6f};
    // A picture of its own over part of the screen changes nothing beside it.
    GameObject* card = GameObject::Create("Card", &canvasObject->transform());
    card->AddComponent<RectTransform>()->sizeDelta = {300, 200};
    card->AddComponent<Image>()->color = {1, 1, 1, 1};
    Picture frame = Render();
    const Color ground = board.camera->backgroundColor;
    const Color dimmed = renderer()->background();
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, ground.r + ground.g + ground.b - 0.5f);
    EXPECT_EQ(frame.ShareExact(0, 0, 4, 4, dimmed, 0.02f), 1.0f) << "the picture's corner";
    Picture window = PresentBetweenBars();
    EXPECT_EQ(window.ShareExact(0, 0, 120, 960, dimmed, 0.02f), 1.0f);
    EXPECT_EQ(window.ShareExact(420, 0, 120, 960, dimmed, 0.02f), 1.0f);
    // Put away, the bars are the scene's colour again.
    panel->SetActive(false);
    Render();
    EXPECT_EQ(renderer()->background(), ground);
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
        // rfind from position 0 can match only at the start, which makes this a prefix test.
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
    // On Linux /proc accepts no new directories, even from root.
    EXPECT_FALSE(WritePng("/proc/no-such-place/shot.png", 1, 1, {0, 0, 0, 255}, error));
}

}  // namespace
}  // namespace ph::test
