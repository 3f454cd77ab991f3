/*
 * Registers two script commands, one that sets the screen and one that checks where an object
 * appears on it. Both work in pixels with y up, and `screen` leaves its size and hidden edges in
 * Screen, where later checks read them. A check turns the object into a rectangle, from its UI
 * rectangle or by projecting world bounds through the main camera, then compares that with the
 * visible area and, if asked, with a second object. Malformed arguments throw WrongCommand,
 * objects that cannot be found or measured go to Problem, and a check that does not hold goes to
 * Fail.
 */
#include "app/ViewCommands.h"

#include <algorithm>
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "platform/core/Core.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"

namespace ph {
namespace {

// std::stoi stops at the first character that is no digit, so `used` is compared with the whole
// length: "12px" reads as 12 with `used` 2 and is refused. Text that is no number, or is too large
// for an int, throws inside and ends at the same message.
int PixelCount(const std::string& word) {
    try {
        size_t used = 0;
        int v = std::stoi(word, &used);
        if (used == word.size() && v > 0 && v <= 16384) return v;
    } catch (const std::exception&) {
    }
    throw WrongCommand("expected a size in pixels from 1 to 16384, got \"" + word + "\"");
}

// A hidden edge: 0 or a size in pixels.
int InsetPixels(const std::string& word) {
    // PixelCount refuses zero, so the exact word "0" is taken out first; "00" still ends in its
    // error.
    return word == "0" ? 0 : PixelCount(word);
}

// The rectangle the object covers on screen, in pixels with y up: a UI object's rectangle, or
// the box around the world bounds of the renderers at and below a world object (its position
// when it has none) through the main camera. False when there is nothing to measure.
bool ScreenRectOf(GameObject& go, Rect& out, std::string& why) {
    // A UI object without a RectTransform falls through and is measured through the camera like a
    // world object.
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
        if (!t->gameObject().activeInHierarchy()) continue;
        for (const auto& c : t->gameObject().components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            if (!r || !r->isEnabled()) continue;
            Bounds b = r->bounds();
            // The first renderer's bounds replace `box` outright, so its default value never
            // stretches the result.
            if (any)
                box.Encapsulate(b);
            else
                box = b;
            any = true;
        }
    }
    // A box of no size makes all eight corners the same point, so the result is a rectangle of
    // zero width and height at the object's position.
    if (!any) box = Bounds(go.transform().position(), Vector3(0));
    // The limits start inverted, so the first corner replaces both.
    Vector2 lo(1e30f), hi(-1e30f);
    // The three bits of `i` choose min or max for x, y and z: 5 (binary 101) takes max x, min y,
    // max z. All eight are projected because, depending on the camera's angle, any of them can be
    // the outermost on screen.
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

// What the object draws on screen: the rectangles of the pictures and texts at and below a UI
// object (its own rectangle when nothing below it draws), or a world object's box.
std::vector<Rect> DrawnRectsOf(GameObject& go, std::string& why) {
    std::vector<Rect> rects;
    if (Canvas::RootOf(go)) {
        std::vector<Transform*> stack{&go.transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            // Tested before the children are pushed, so an inactive object drops its whole
            // subtree.
            if (!t->gameObject().activeInHierarchy()) continue;
            for (Transform* child : t->children())
                stack.push_back(child);
            for (const auto& c : t->gameObject().components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isEnabled())
                    rects.push_back(g->GetScreenRect());
        }
    }
    Rect own;
    // World objects always arrive here with an empty list and get their box. The list stays empty
    // only when ScreenRectOf fails, and then `why` holds the reason.
    if (rects.empty() && ScreenRectOf(go, own, why)) rects.push_back(own);
    return rects;
}

// Whether two rectangles share more than an edge (`slack` pixels of touching allowed).
bool Overlap(const Rect& a, const Rect& b, float slack) {
    // With a slack of 0.5, a rectangle over x 0..100 does not overlap one that starts at 99.6, but
    // does overlap one that starts at 99, provided they also meet in y.
    return a.x < b.x + b.width - slack && b.x < a.x + a.width - slack &&
           a.y < b.y + b.height - slack && b.y < a.y + a.height - slack;
}

std::string RectText(const Rect& r) {
    std::ostringstream s;
    s << "x " << r.x << ".." << r.x + r.width << ", y " << r.y << ".." << r.y + r.height;
    return s.str();
}

}  // namespace

void SetHeadlessScreen(int width, int height) {
    Screen::SetSize(GamePictureWidth(width, height), height);
}

// The hook lives inside the function so that it is built on first use, whatever the order of
// static initialisation, and begins as the headless version.
static std::function<void(int, int)>& ScreenHook() {
    static std::function<void(int, int)> hook = SetHeadlessScreen;
    return hook;
}

// Replaces the previous hook. It must hold a callable: an empty std::function would throw when
// `screen` runs.
void SetScenarioScreenHook(std::function<void(int width, int height)> hook) {
    ScreenHook() = std::move(hook);
}

void RegisterViewCommands() {
    ScenarioExtensions::AddCommand(
        {"screen",
         "screen <width> <height> [safe-top=<px>] [safe-bottom=<px>] [safe-left=<px>] "
         "[safe-right=<px>]",
         "the screen's size in pixels from now on (in the window, the window's size), and the "
         "edges a notch or the system's bars hide (none unless given)",
         false, [](Scenario&, const ScenarioLine& l) {
             if (l.args.size() < 2)
                 throw WrongCommand("usage: screen <width> <height> [safe-top=<px>] ...");
             const int width = PixelCount(l.args[0]), height = PixelCount(l.args[1]);
             SafeInsets insets;
             for (size_t i = 2; i < l.args.size(); ++i) {
                 const std::string& word = l.args[i];
                 const size_t eq = word.find('=');
                 const std::string key = word.substr(0, eq);
                 int* edge = key == "safe-top"      ? &insets.top
                             : key == "safe-bottom" ? &insets.bottom
                             : key == "safe-left"   ? &insets.left
                             : key == "safe-right"  ? &insets.right
                                                    : nullptr;
                 // Without '=' `key` is the whole word, so a bare "safe-top" does match an edge;
                 // the second test refuses it before `eq + 1` is used. When an edge is given
                 // twice, the last value stays.
                 if (!edge || eq == std::string::npos)
                     throw WrongCommand(
                         "expected safe-top=, safe-bottom=, safe-left= or "
                         "safe-right= and a size in pixels, got \"" +
                         word + "\"");
                 *edge = InsetPixels(word.substr(eq + 1));
             }
             // Each inset may be valid alone yet leave nothing together: 60 and 40 on a height of
             // 100 are refused.
             if (insets.top + insets.bottom >= height || insets.left + insets.right >= width)
                 throw WrongCommand("the safe insets leave nothing of the screen");
             // Runs after all arguments are checked, so a wrong command changes neither size nor
             // insets. The insets are replaced as a set, so edges not given return to the defaults
             // of SafeInsets.
             ScreenHook()(width, height);
             Screen::SetSafeInsets(insets);
         }});
    ScenarioExtensions::AddCommand(
        {"expect-visible", "expect-visible <object> [below <object> | clear-of <object>]",
         "check that the object is drawn wholly inside the screen, out of its hidden edges (and "
         "wholly below the other, or over none of what the other draws: its pictures and texts)",
         false, [](Scenario& s, const ScenarioLine& l) {
             if (!(l.args.size() == 1 ||
                   (l.args.size() == 3 && (l.args[1] == "below" || l.args[1] == "clear-of"))))
                 throw WrongCommand(
                     "usage: expect-visible <object> [below <object> | clear-of "
                     "<object>]");
             Rect rect, above;
             std::string why;
             GameObject* go = FindScenarioObject(Unquote(l.args[0]));
             if (!go) return s.Problem("no object \"" + Unquote(l.args[0]) + "\"");
             if (!ScreenRectOf(*go, rect, why)) return s.Problem(why);
             GameObject* other = nullptr;
             if (l.args.size() == 3) {
                 other = FindScenarioObject(Unquote(l.args[2]));
                 if (!other) return s.Problem("no object \"" + Unquote(l.args[2]) + "\"");
             }
             const bool clearOf = other && l.args[1] == "clear-of";
             if (other && !clearOf && !ScreenRectOf(*other, above, why)) return s.Problem(why);
             const float slack = 0.5f;  // pixels
             // What a notch or the system's bars hide does not count as seen.
             const SafeInsets hidden = Screen::safeInsets();
             // As y points up, the bottom inset is the origin: a height of 800 with 40 hidden at
             // the top and 20 at the bottom leaves y 20..760.
             Rect screen{float(hidden.left), float(hidden.bottom),
                         float(Screen::width() - hidden.left - hidden.right),
                         float(Screen::height() - hidden.bottom - hidden.top)};
             // Half a pixel of overhang is tolerated on each side: with no insets a left edge at
             // -0.4 passes and one at -0.6 does not.
             bool inside = rect.x >= screen.x - slack && rect.y >= screen.y - slack &&
                           rect.x + rect.width <= screen.x + screen.width + slack &&
                           rect.y + rect.height <= screen.y + screen.height + slack;
             std::string expected = "inside " + RectText(screen);
             std::string actual = RectText(rect);
             bool placed = true;
             if (clearOf) {
                 // Compares with the separate drawn pieces, so the object may lie in a gap within
                 // the other's own rectangle.
                 const std::vector<Rect> drawn = DrawnRectsOf(*other, why);
                 if (drawn.empty()) return s.Problem(why);
                 expected += ", over nothing \"" + Unquote(l.args[2]) + "\" draws";
                 for (const Rect& r : drawn)
                     if (Overlap(rect, r, slack)) {
                         // The first overlap settles the check, and only that piece is named in
                         // the report.
                         placed = false;
                         actual += ", over its " + RectText(r);
                         break;
                     }
             } else if (other) {
                 // The object's top edge is held against the other's bottom edge: with that bottom
                 // at 300, a top at 300.4 passes and 301 fails.
                 placed = rect.y + rect.height <= above.y + slack;
                 std::ostringstream edge;
                 edge << ", below y " << above.y;
                 expected += edge.str();
             }
             if (inside && placed) return;
             s.Fail(expected, actual);
         }});
}

}  // namespace ph
