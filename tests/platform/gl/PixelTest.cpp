/*
 * Opens one hidden desktop window for the whole test program and reads its rendered frames back as
 * pixels to be measured. The suite set-up makes the window or records why it could not, and each
 * test then skips or starts from a reset engine with no assets. Drawn frames come back as a
 * Picture, whose sampling methods all go through At, so they share its y-up coordinates and its
 * handling of points outside the frame.
 */
#include "tests/platform/gl/PixelTest.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include <SDL.h>

#include "app/RegisterAllTypes.h"
#include "platform/content/Content.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Screenshot.h"

#ifdef PAIRHOP_QUIET_LEAKS
// See tests/CMakeLists.txt: the GL driver's own leftovers, not ours.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
#endif

namespace ph::test {
namespace {

std::string& Failure() {
    static std::string failure;
    return failure;
}

}  // namespace

Color Chroma(Color c) {
    // The floor of 1e-4 keeps black from dividing by zero. For example (0.2, 0.4, 0.1) becomes
    // (0.5, 1, 0.25), and so does the same colour at half the light.
    float m = std::max({c.r, c.g, c.b, 1e-4f});
    return {c.r / m, c.g / m, c.b / m, 1};
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows are stored top first while y counts up, so y = 0 reads row height - 1.
    const unsigned char* p = &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float Picture::Share(int x, int y, int w, int h, Color color, float tolerance) const {
    Color want = Chroma(color);
    int hits = 0, all = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            Color c = At(i, j);
            ++all;
            // Such a pixel is already in the total, so dark areas lower the share, as do points
            // outside the picture.
            if (std::max({c.r, c.g, c.b}) < 0.08f) continue;  // too dark to have a hue
            Color k = Chroma(c);
            // The tolerance is doubled here: the default 0.12 lets each scaled channel differ by
            // just under 0.24.
            if (std::abs(k.r - want.r) < tolerance * 2 && std::abs(k.g - want.g) < tolerance * 2 &&
                std::abs(k.b - want.b) < tolerance * 2)
                ++hits;
        }
    return all ? float(hits) / float(all) : 0;
}

float Picture::ShareExact(int x, int y, int w, int h, Color color, float tolerance) const {
    int hits = 0, all = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            Color c = At(i, j);
            ++all;
            if (std::abs(c.r - color.r) < tolerance && std::abs(c.g - color.g) < tolerance &&
                std::abs(c.b - color.b) < tolerance)
                ++hits;
        }
    return all ? float(hits) / float(all) : 0;
}

int Picture::DistinctColors() const {
    std::set<int> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4));
    return int(seen.size());
}

void Picture::Dump(const std::string& name) const {
    const char* dir = std::getenv("PH_PIXEL_DUMP");
    if (!dir || !*dir) return;
    std::string error;
    WritePng(std::string(dir) + "/" + name + ".png", width, height, rgba, error);
}

void PixelTest::SetUpTestSuite() {
    // A failed opening is remembered too, so later suites skip without trying again.
    if (Desktop::isOpen() || !Failure().empty()) return;
    DesktopOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    options.sound = false;
    // The text must not stay empty after a failure, since the guard above reads empty as not yet
    // tried.
    if (!Desktop::Open(options, Failure()) && Failure().empty()) Failure() = "unknown reason";
}

void PixelTest::TearDownTestSuite() {}

FrameRenderer* PixelTest::renderer() {
    return Desktop::renderer();
}

const std::string& PixelTest::failure() {
    return Failure();
}

void PixelTest::SetUp() {
    if (!Desktop::isOpen())
        GTEST_SKIP() << "no OpenGL 3.3 context could be made (" << Failure()
                     << "); run with SDL_VIDEODRIVER=offscreen or under a display";
    Engine::Get().Reset();
    Assets::Clear();
    Log::Clear();
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    InstallUi();
    ResizeWindow(540, 960);
}

void PixelTest::TearDown() {
    Engine::Get().Reset();
    Assets::Clear();
}

void PixelTest::ResizeWindow(int width, int height) {
    GlWindow* window = Desktop::window();
    if (!window) return;
    SDL_SetWindowSize(window->sdl(), width, height);
    SDL_PumpEvents();
    // Taken from the drawable, which can differ from the requested size on high-density displays.
    Screen::SetSize(window->drawableWidth(), window->drawableHeight());
}

Picture PixelTest::LastPicture() {
    Picture p;
    p.width = renderer()->frame().width();
    p.height = renderer()->frame().height();
    p.rgba = renderer()->ReadFrame();
    return p;
}

Picture PixelTest::Render(int frames) {
    for (int i = 0; i < frames; ++i)
        Engine::Get().Frame(1.0 / 60.0);
    return LastPicture();
}

Vector2 PixelTest::OnScreen(const Vector3& world) {
    Camera* camera = Camera::main();
    Vector3 s = camera ? camera->WorldToScreenPoint(world) : Vector3(0);
    return {s.x, s.y};
}

void GameContentTest::SetUp() {
    PixelTest::SetUp();
    // A skip in the base set-up returns only from that function, so it has to be checked here
    // before content is opened.
    if (IsSkipped()) return;
    // The static's initialiser runs once per program, however many tests use the fixture.
    static bool registered = (RegisterAllTypes(), true);
    (void)registered;
    Content::Close();
    ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR)) << "the game's content does not open";
}

void GameContentTest::TearDown() {
    PixelTest::TearDown();
    Content::Close();
}

}  // namespace ph::test
