// The scenario commands that load scenes, run frames and touch the screen.
#include "app/BuiltinCommands.h"

#include "app/ScenarioExtensions.h"
#include "platform/core/Time.h"

namespace ph {
namespace {

// Shared by `down`, `drag` and `up`; only `up` may leave the object out, and the touch then ends
// at the last touched point.
void TouchCommand(Scenario& s, const ScenarioLine& l, const char* phase, bool optionalObject) {
    if (optionalObject)
        NeedArgs(l, 0, 1, "up [<object>]");
    else
        NeedArgs(l, 1, 1, std::string(l.command) + " <object>");
    Vector2 point = s.lastTouch();
    // ScreenPointOf has already reported the failure, so the command just ends: no touch is sent
    // and no frame runs.
    if (!l.args.empty() && !s.ScreenPointOf(Unquote(l.args[0]), false, point)) return;
    s.Touch(phase, point);
}

}  // namespace

void RegisterPlayCommands() {
    AddCommand("load", "load <build number|scene name>",
               "load a scene now (after the boot scene, as after a boot); no frame runs",
               [](Scenario& s, const ScenarioLine& l) {
                   if (l.rest.empty()) throw WrongCommand("usage: load <build number|scene name>");
                   s.Load(Unquote(l.rest));
               });
    AddCommand(
        "frames", "frames <n>", "run n frames of 1/60 s", [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "frames <n>");
            int n = Integer(l.args[0], "a number of frames");
            // 0 is allowed and runs nothing. The upper limit keeps a mistyped number from tying up
            // the run.
            if (n < 0 || n > kMaxFramesPerCommand)
                throw WrongCommand("a number of frames is 0 to " +
                                   std::to_string(kMaxFramesPerCommand) + " (an hour of play)");
            s.Frames(n);
        });
    AddCommand(
        "seconds", "seconds <s>", "run frames until s seconds of game time passed",
        [](Scenario& s, const ScenarioLine& l) {
            NeedArgs(l, 1, 1, "seconds <s>");
            double seconds = Number(l.args[0], "a number of seconds");
            if (seconds < 0 || seconds > kMaxSecondsPerCommand)
                throw WrongCommand("a number of seconds is 0 to " +
                                   std::to_string(int(kMaxSecondsPerCommand)) +
                                   " (an hour of game time; `clock` moves the local clock)");
            // With time standing still the loop below would run to its frame limit for nothing. A
            // wait of 0 seconds needs no time to pass, so it is let through.
            if (seconds > 0 && Time::timeScale() <= 0) {
                s.Problem("the time scale is 0, so game time does not pass");
                return;
            }
            // A slowed game (or one that game code pauses on the way) could take for ever; an
            // hour of frames is the most one command runs.
            double end = Time::timeAsDouble() + seconds;
            // The small margin absorbs rounding in the summed frame times, which could leave the
            // clock a hair short of `end` and cost an extra frame. At time scale 1, `seconds 1`
            // takes 60 frames of 1/60 s.
            for (int frames = 0; Time::timeAsDouble() + 1e-9 < end; ++frames) {
                // Tested before the frame runs, so exactly the allowed number of frames has run
                // when this reports.
                if (frames == kMaxFramesPerCommand) {
                    // The time passed is what was asked less what remains: for 10 s asked with 6 s
                    // still to go, it prints 4.
                    s.Problem("only " + std::to_string(seconds - (end - Time::timeAsDouble())) +
                              " s of game time passed in " + std::to_string(frames) +
                              " frames (time scale " + std::to_string(Time::timeScale()) + ")");
                    return;
                }
                // One frame at a time, because game code may change the time scale in any of them.
                s.Frames(1);
            }
        });
    AddCommand("down", "down <object>", "touch goes down on the object, then a frame runs",
               [](Scenario& s, const ScenarioLine& l) { TouchCommand(s, l, "down", false); });
    AddCommand("drag", "drag <object>", "the held touch moves onto the object, then a frame runs",
               [](Scenario& s, const ScenarioLine& l) { TouchCommand(s, l, "move", false); });
    // Passing true makes the object optional, which is what allows a plain `up` after a `drag`.
    AddCommand("up", "up [<object>]",
               "touch goes up (on the object, or where it is), then a frame runs",
               [](Scenario& s, const ScenarioLine& l) { TouchCommand(s, l, "up", true); });
    AddCommand("tap", "tap <object>", "down and up on the object (two frames)",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 1, 1, "tap <object>");
                   Vector2 point;
                   // The point is worked out once, so the release lands where the press did even
                   // if the object moves or vanishes in the frame between them.
                   if (!s.ScreenPointOf(Unquote(l.args[0]), false, point)) return;
                   s.Touch("down", point);
                   s.Touch("up", point);
               });
    AddCommand("click", "click <object>",
               "press and release a UI button through the UI touch path (two frames)",
               [](Scenario& s, const ScenarioLine& l) {
                   NeedArgs(l, 1, 1, "click <object>");
                   Vector2 point;
                   // Passing true rules out the camera's world point, so an object that has no UI
                   // point is reported as a problem, where `tap` would still try the world.
                   if (!s.ScreenPointOf(Unquote(l.args[0]), true, point)) return;
                   s.Touch("down", point);
                   s.Touch("up", point);
               });
}

}  // namespace ph
