// What the page tells its tests, and a curious player's console, about the running game: values
// named as scenario scripts name them, where objects show on the canvas, and GL errors. Read-only.
#include <emscripten.h>

#include <exception>
#include <string>

#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "app/ScenarioValues.h"
#include "platform/core/TypeInfo.h"
#include "platform/gl/Gl.h"
#include "platform/sdl/Desktop.h"

namespace ph {
namespace {

const char* Answer(const Json& j) {
    static std::string text;
    text = j.dump();
    return text.c_str();
}

const char* Error(const std::string& why) {
    return Answer(Json{{"error", why}});
}

}  // namespace
}  // namespace ph

extern "C" {

// The value `target` ("Text@Amount.text", "LevelManager.currentSessionCount") names, as JSON.
EMSCRIPTEN_KEEPALIVE const char* pairhop_value(const char* target) {
    using namespace ph;
    try {
        ComponentTarget t = ParseTarget(target, true);
        std::string why;
        Component* c = FindTargetComponent(t, why);
        if (!c) return Error(why);
        std::optional<Json> value = ValueAtPath(t.type->dump(*c), t.path, why);
        return value ? Answer(*value) : Error(why);
    } catch (const std::exception& e) {
        return Error(e.what());
    }
}

// Where a touch on the object (a UI object's centre, else its world position through the main
// camera) lands, as [x, y] in CSS pixels from the canvas's top-left corner.
EMSCRIPTEN_KEEPALIVE const char* pairhop_point(const char* object) {
    using namespace ph;
    GameObject* go = FindScenarioObject(object);
    GlWindow* window = Desktop::window();
    if (!go) return Error(std::string("no object \"") + object + "\"");
    if (!window) return Error("the game has no window");
    std::optional<Vector2> game;
    if (const auto& ui = ScenarioExtensions::UiPoint()) game = ui(*go);
    if (!game)
        if (const auto& world = ScenarioExtensions::WorldPoint()) game = world(*go);
    if (!game) return Error(std::string("no screen point for \"") + object + "\"");
    int height = window->drawableHeight();
    Vector2 css = GameToWindow(*game, window->pixelDensity(), height,
                               GameViewport(window->drawableWidth(), height));
    return Answer(Json::array({css.x, css.y}));
}

// The GL errors raised since the last call, as a list of codes (empty when there were none).
EMSCRIPTEN_KEEPALIVE const char* pairhop_gl_errors() {
    using namespace ph;
    Json codes = Json::array();
    if (Desktop::window())
        for (GLenum e = glGetError(); e != GL_NO_ERROR && codes.size() < 16; e = glGetError())
            codes.push_back(e);
    return Answer(codes);
}
}
