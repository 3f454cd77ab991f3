// The desktop play path end to end: SDL mouse and key events, as a player makes them, through the
// desktop's own loop (at its fixed step) and the game's key bindings into the real game on the
// first level.
#include <SDL.h>

#include "app/Scenario.h"
#include "app/desktop/GameKeys.h"
#include "platform/sdl/Desktop.h"
#include "tests/platform/gl/PixelTest.h"

namespace ph::test {
namespace {

class MousePlayTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string why;
        ASSERT_TRUE(LoadSceneAfterBoot("Level01", why)) << why;
        BindGameKeys();
        Desktop::RunFrames(20);
    }

    // Where SDL reports the mouse over a game pixel (window points, y down).
    static SDL_Point WindowPoint(Vector2 game) {
        GlWindow& w = *Desktop::window();
        float density = w.pixelDensity();
        return {int(game.x / density), int((float(w.drawableHeight()) - game.y) / density)};
    }
    static SDL_Point CellPoint(const char* cell) {
        GameObject* go = GameObject::Find(cell);
        EXPECT_TRUE(go) << "no cell " << cell;
        return WindowPoint(go ? OnScreen(go->transform().position()) : Vector2(0));
    }
    static void Mouse(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = p.x;
            e.motion.y = p.y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        SDL_PushEvent(&e);
    }
    static void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // The cell's withCharacter field, read by name so the test needs no game headers.
    static bool HasFigure(const char* cell) {
        GameObject* go = GameObject::Find(cell);
        const TypeInfo* type = TypeRegistry::Find("GridControl");
        if (!go || !type) return false;
        Component* c = go->GetComponent(*type);
        return c && type->dump(*c).value("withCharacter", false);
    }
};

TEST_F(MousePlayTest, PressDragAlongALineAndReleaseSendsThePairOffAndZBringsItBack) {
    ASSERT_TRUE(HasFigure("r0c0") && HasFigure("r0c1"));
    Mouse(SDL_MOUSEBUTTONDOWN, CellPoint("r0c0"));
    Desktop::RunFrames(4);
    Mouse(SDL_MOUSEMOTION, CellPoint("r0c1"));
    Desktop::RunFrames(4);
    Mouse(SDL_MOUSEBUTTONUP, CellPoint("r0c1"));
    Desktop::RunFrames(120);
    EXPECT_FALSE(HasFigure("r0c0"));
    EXPECT_FALSE(HasFigure("r0c1"));
    EXPECT_TRUE(HasFigure("r0c2"));

    Key(SDLK_z);
    Desktop::RunFrames(60);
    EXPECT_TRUE(HasFigure("r0c0"));
    EXPECT_TRUE(HasFigure("r0c1"));
}

TEST_F(MousePlayTest, AMinimisedWindowPausesTheGameAndRestoringResumesIt) {
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    window(SDL_WINDOWEVENT_MINIMIZED);
    Desktop::RunFrames(1);
    EXPECT_TRUE(Application::isPaused());
    long frame = Time::frameCount();
    window(SDL_WINDOWEVENT_RESTORED);
    Desktop::RunFrames(2);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_GT(Time::frameCount(), frame);
}

}  // namespace
}  // namespace ph::test
