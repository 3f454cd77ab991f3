/*
 * Sets the screen size and checks where objects appear, for scenario scripts. The screen command
 * sends its checked sizes through a replaceable hook, while expect-visible measures one or two
 * objects as pixel rectangles with y up and compares them with the screen and each other. UI
 * rectangles are read directly; world objects are boxed and projected through the main camera.
 * Malformed arguments throw WrongCommand, an object that can't be found or measured goes to
 * Problem, and a measured miss goes to Fail.
 */
#include "app/ViewCommands.h"

#include <algorithm>
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ph {
namespace {

// stoi stops at the first character that is not a digit, so the used count must match the whole
// word: "640px" parses as 640 with used 3 and is refused. stoi's own exceptions end at the same
// throw.
int PixelCount(const std::string& word) {
    try {
        size_t used = 0;
        int v = std::stoi(word, &used);
        if (used == word.size() && v > 0 && v <= 16384) return v;
    } catch (const std::exception&) {
    }
    throw WrongCommand("expected a size in pixels from 1 to 16384, got \"" + word + "\"");
}

// The rectangle the object covers on screen, in pixels with y up: a UI object's rectangle, or
// the box around the world bounds of the renderers at and below a world object (its position
// when it has none) through the main camera. False when there is nothing to measure.
bool ScreenRectOf(GameObject& go, Rect& out, std::string& why) {
    // A canvas object without a RectTransform falls through to the camera measure.
    if (Canvas::RootOf(go)) {
        if (RectTransform* rt = go.GetComponent<RectTransform>()) {
            out = rt->GetScreenRect();
            return true;
        }
    }
    Camera* cam = Camera::main();
    if (!cam) {
        why = "there is no main camera";
        return false;
    }
    Bounds box;
    bool any = false;
    std::vector<Transform*> stack{&go.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (Transform* child : t->children())
            stack.push_back(child);
        // An inactive object adds nothing; its children, already stacked, are inactive in the
        // hierarchy too and drop out here.
        if (!t->gameObject().activeInHierarchy()) continue;
        for (const auto& c : t->gameObject().components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            if (!r || !r->isEnabled()) continue;
            Bounds b = r->bounds();
            // The first bounds replace the default box, since growing it would mix the default's
            // own position into the result.
            if (any)
                box.Encapsulate(b);
            else
                box = b;
            any = true;
        }
    }
    if (!any) box = Bounds(go.transform().position(), Vector3(0));
    Vector2 lo(1e30f), hi(-1e30f);
    // Any corner may be the outermost once projected, so all eight are tried. The bits of i pick
    // the sides: i = 5 takes max x, min y and max z.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                       i & 4 ? box.max().z : box.min().z);
        Vector3 p = cam->WorldToScreenPoint(corner);
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    out = Rect::MinMax(lo, hi);
    return true;
}

std::string RectText(const Rect& r) {
    std::ostringstream s;
    s << "x " << r.x << ".." << r.x + r.width << ", y " << r.y << ".." << r.y + r.height;
    return s.str();
}

}  // namespace

static std::function<void(int, int)>& ScreenHook() {
    static std::function<void(int, int)> hook = [](int w, int h) { Screen::SetSize(w, h); };
    return hook;
}

// The screen command looks the hook up when it runs, so it may be replaced before or after
// registration.
void SetScenarioScreenHook(std::function<void(int width, int height)> hook) {
    ScreenHook() = std::move(hook);
}

void RegisterViewCommands() {
    ScenarioExtensions::AddCommand(
        {"screen", "screen <width> <height>",
         "the screen's size in pixels from now on (in the window, the window's size)", false,
         [](Scenario&, const ScenarioLine& l) {
             if (l.args.size() != 2) throw WrongCommand("usage: screen <width> <height>");
             ScreenHook()(PixelCount(l.args[0]), PixelCount(l.args[1]));
         }});
    ScenarioExtensions::AddCommand(
        {"expect-visible", "expect-visible <object> [below <object>]",
         "check that the object is drawn wholly inside the screen (and wholly below the other)",
         false, [](Scenario& s, const ScenarioLine& l) {
             if (!(l.args.size() == 1 || (l.args.size() == 3 && l.args[1] == "below")))
                 throw WrongCommand("usage: expect-visible <object> [below <object>]");
             Rect rect, above;
             std::string why;
             GameObject* go = FindScenarioObject(Unquote(l.args[0]));
             if (!go) return s.Problem("no object \"" + Unquote(l.args[0]) + "\"");
             if (!ScreenRectOf(*go, rect, why)) return s.Problem(why);
             GameObject* other = nullptr;
             if (l.args.size() == 3) {
                 other = FindScenarioObject(Unquote(l.args[2]));
                 if (!other) return s.Problem("no object \"" + Unquote(l.args[2]) + "\"");
                 if (!ScreenRectOf(*other, above, why)) return s.Problem(why);
             }
             const float slack = 0.5f;  // pixels
             Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
             // On a screen 540 pixels wide, a right edge at 540.4 passes and one at 540.6 fails.
             bool inside = rect.x >= -slack && rect.y >= -slack &&
                           rect.x + rect.width <= screen.width + slack &&
                           rect.y + rect.height <= screen.height + slack;
             // With y up, the object's top edge must not pass the other's bottom edge, above.y.
             bool below = !other || rect.y + rect.height <= above.y + slack;
             if (inside && below) return;
             std::string expected = "inside " + RectText(screen);
             if (other) {
                 std::ostringstream edge;
                 edge << ", below y " << above.y;
                 expected += edge.str();
             }
             s.Fail(expected, RectText(rect));
         }});
}

}  // namespace ph
