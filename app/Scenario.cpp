/*
 * Runs a scenario script against the engine. Run parses the whole text, checks that every command
 * exists, then executes the lines in order through ScenarioExtensions, with the commands calling
 * back into this class to step frames, touch, load scenes and report. Failed expectations are
 * written to the error stream and remembered while the script goes on; a wrong command or Stop
 * ends it. Scene loads go through the boot scene first, and observation windows decide which
 * sounds and vibrations a check may count.
 */
#include "app/Scenario.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "app/ScenarioExtensions.h"
#include "app/ScenarioTargets.h"
#include "app/WorldDigest.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Haptics.h"

namespace ph {
namespace {

// Remembers whether the boot scene ran since the engine was last reset.
class BootTracker : public EngineSystem {
  public:
    bool booted = false;
    void OnReset() override { booted = false; }
};
// The tracker is static because the engine is handed its address. The second static makes
// AddSystem run just once, on the first call.
BootTracker& Boot() {
    static BootTracker tracker;
    static bool added = (Engine::Get().AddSystem(&tracker), true);
    (void)added;
    return tracker;
}

// Handed to the parser, which has to know which commands are followed by a block of lines.
bool IsBlockCommand(std::string_view name) {
    const ScenarioCommand* c = ScenarioExtensions::FindCommand(name);
    return c && c->block;
}

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit);
}

// The number of the scene the argument names in build.json, in this build or outside it.
int AnySceneIndexOf(const std::string& sceneArg) {
    if (!AllDigits(sceneArg)) return Engine::Get().SceneIndexOf(sceneArg, true);
    int index = -1;
    auto r = std::from_chars(sceneArg.data(), sceneArg.data() + sceneArg.size(), index);
    // from_chars reports a number too large for an int as an error instead of wrapping it.
    if (r.ec != std::errc()) return -1;  // more digits than any build has scenes
    return Engine::Get().SceneNameOf(index) ? index : -1;
}

}  // namespace

// Indices below sceneNames().size() are in the build. With 5 such scenes, a scene numbered 6 is
// refused as "6" and found by its name only under BuildOrNamed.
int SceneIndexOf(const std::string& sceneArg, SceneReach reach) {
    const int index = AnySceneIndexOf(sceneArg);
    if (index < 0) return -1;
    const bool inBuild = index < static_cast<int>(Engine::Get().sceneNames().size());
    const bool named = !AllDigits(sceneArg);
    return inBuild || (named && reach == SceneReach::BuildOrNamed) ? index : -1;
}

// Meant for an argument SceneIndexOf has refused: any scene that does exist is described here as a
// testers' scene.
std::string SceneNotFound(const std::string& sceneArg, SceneReach reach) {
    const std::string what = "scene \"" + sceneArg + "\"";
    const int index = AnySceneIndexOf(sceneArg);
    if (index < 0) return what + " is not in the build";
    const std::string& name = *Engine::Get().SceneNameOf(index);
    return what + " is a testers' scene, in the build with --testers" +
           (reach == SceneReach::BuildOrNamed ? " (a script loads it by name: load " + name + ")"
                                              : std::string());
}

bool LoadSceneAfterBoot(const std::string& sceneArg, std::string& why, SceneReach reach) {
    Engine& engine = Engine::Get();
    const int index = SceneIndexOf(sceneArg, reach);
    if (index < 0) {
        why = SceneNotFound(sceneArg, reach);
        return false;
    }
    BootTracker& boot = Boot();
    auto loadNow = [&](int i) {
        if (engine.LoadSceneNow(i, true)) return true;
        why = "scene " + std::to_string(i) + " (" + *engine.SceneNameOf(i) + ") did not load";
        for (const auto& e : Content::errors())
            why += "\n  " + e;
        return false;
    };
    // Scene 0 is the boot scene, so asking for it directly needs no extra load. If it fails to
    // load, the target is not tried and `booted` stays false, so the next call tries again.
    if (!boot.booted && index != 0) {
        if (!loadNow(0)) return false;
    }
    boot.booted = true;
    return loadNow(index);
}

// Everything recorded up to `now` lies before the window, so a new run does not count what an
// earlier one left.
void ObservationWindow::Reset(size_t now) {
    from = checkedAt = now;
    checkedFrame = Time::frameCount();
}

// The start moves only when the frame has changed since the last check. After Reset(2), a Take(5)
// in a later frame gives {2, 5}, a second Take(5) in that same frame gives {2, 5} again, and a
// Take(9) some frames on gives {5, 9}.
std::pair<size_t, size_t> ObservationWindow::Take(size_t now) {
    long frame = Time::frameCount();
    if (frame != checkedFrame) {
        from = checkedAt;
        checkedFrame = frame;
    }
    checkedAt = now;
    // A record that was cleared (an engine reset) starts over.
    if (from > now) from = 0;
    return {from, now};
}

Scenario::Scenario(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    RegisterBuiltinScenarioCommands();
}

int Scenario::Run(const std::string& text, const std::string& fileName) {
    RegisterBuiltinScenarioCommands();
    fileName_ = fileName;
    failed_ = stopped_ = false;
    // Both log marks start at the current end, so errors logged before the run are not charged to
    // it.
    logMark = exceptionMark_ = Log::Lines().size();
    soundWindow.Reset(AudioRecorder::Plays().size());
    hapticWindow.Reset(Haptics::playedCount());
    int badLine = 0;
    std::vector<ScenarioLine> lines;
    try {
        lines = ParseScenario(text, IsBlockCommand, badLine);
    } catch (const WrongCommand& e) {
        err_ << fileName_ << ":" << badLine << ": " << e.what() << "\n";
        return kWrong;
    }
    // Every command is known before anything runs, so a typo at the end wastes no run.
    for (const auto& l : lines) {
        if (!ScenarioExtensions::FindCommand(l.command)) {
            err_ << fileName_ << ":" << l.number << ": unknown command `" << l.command
                 << "` (see --help)\n";
            return kWrong;
        }
    }
    for (const auto& l : lines) {
        // Fail and Problem read the line number and text through this pointer. It points into the
        // local `lines`, so each way out of Run clears it.
        line_ = &l;
        try {
            ScenarioExtensions::FindCommand(l.command)->run(*this, l);
        } catch (const WrongCommand& e) {
            err_ << fileName_ << ":" << l.number << ": " << l.text
                 << "\n  wrong command: " << e.what() << "\n";
            line_ = nullptr;
            return kWrong;
        } catch (const std::exception& e) {
            // Input the runner itself could not handle: stop as a wrong script, never abort.
            err_ << fileName_ << ":" << l.number << ": " << l.text << "\n  cannot run: " << e.what()
                 << "\n";
            line_ = nullptr;
            return kWrong;
        }
        // Checked after each command, so an exception in game code is reported at the line that
        // was running when it was logged.
        CheckForExceptions();
        // Only Stop ends the loop; after Fail or Problem the remaining lines still run, and one
        // run can report several failures.
        if (stopped_) break;
    }
    line_ = nullptr;
    if (digestAtEnd && !stopped_) Print(DigestWorld().Line());
    out_.flush();
    return failed_ ? kFailed : kPassed;
}

void Scenario::CheckForExceptions() {
    const auto& lines = Log::Lines();
    // The mark would otherwise lie past the end of the shortened log, and new lines would go
    // unread until it grew back.
    if (exceptionMark_ > lines.size()) exceptionMark_ = 0;  // the log was cleared
    for (size_t i = exceptionMark_; i < lines.size(); ++i)
        if (lines[i].level == Log::Level::Error && lines[i].text.rfind("Exception in ", 0) == 0)
            Problem("game code threw: " + lines[i].text);
    exceptionMark_ = lines.size();
}

void Scenario::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Engine::Get().Frame(kFrameTime);
}

void Scenario::Load(const std::string& sceneArg) {
    // A scene that cannot be named is a mistake in the script and throws, giving kWrong. One that
    // exists but does not load is a failed run: it is reported and stopped, giving kFailed.
    if (SceneIndexOf(sceneArg, SceneReach::BuildOrNamed) < 0)
        throw WrongCommand(SceneNotFound(sceneArg, SceneReach::BuildOrNamed));
    std::string why;
    if (!LoadSceneAfterBoot(sceneArg, why, SceneReach::BuildOrNamed)) {
        Problem(why);
        Stop();
    }
}

void Scenario::Fail(const std::string& expected, const std::string& actual) {
    failed_ = true;
    err_ << fileName_ << ":" << (line_ ? line_->number : 0) << ": " << (line_ ? line_->text : "")
         << "\n"
         << "  expected: " << expected << "\n"
         << "  actual:   " << actual << "\n";
}

void Scenario::Problem(const std::string& message) {
    failed_ = true;
    err_ << fileName_ << ":" << (line_ ? line_->number : 0) << ": " << (line_ ? line_->text : "")
         << "\n"
         << "  " << message << "\n";
}

void Scenario::Stop() {
    failed_ = true;
    stopped_ = true;
}

void Scenario::Print(const std::string& text) {
    out_ << text << "\n";
}

// Any phase other than "down" or "move" lifts the pointer. The frame run afterwards lets the game
// handle each touch before the next arrives.
void Scenario::Touch(const char* phase, Vector2 point) {
    std::string p = phase;
    if (p == "down")
        InputFeed::PointerDown(0, point);
    else if (p == "move")
        InputFeed::PointerMove(0, point);
    else
        InputFeed::PointerUp(0, point);
    lastTouch_ = point;
    Frames(1);
}

bool Scenario::ScreenPointOf(const std::string& name, bool uiOnly, Vector2& point) {
    GameObject* go = FindScenarioObject(name);
    if (!go) {
        Problem("no object \"" + name + "\"");
        return false;
    }
    // The UI lookup goes first, and the world lookup is tried only if it gives no point and uiOnly
    // is false. On failure the problem is already reported and `point` is left unchanged.
    if (const auto& ui = ScenarioExtensions::UiPoint()) {
        if (auto p = ui(*go)) {
            point = *p;
            return true;
        }
    }
    if (!uiOnly) {
        if (const auto& world = ScenarioExtensions::WorldPoint()) {
            if (auto p = world(*go)) {
                point = *p;
                return true;
            }
        }
    }
    Problem(uiOnly ? "\"" + name + "\" is not a UI object"
                   : "no screen point for \"" + name + "\" (no main camera?)");
    return false;
}

}  // namespace ph
