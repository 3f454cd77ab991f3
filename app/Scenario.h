#pragma once
// The scenario runner: plays a script of commands against the headless game, one frame at a
// fixed 1/60 s at a time, and checks expectations on the reflected state. See --help for the
// language; game code adds commands through ScenarioExtensions.
#include <iosfwd>
#include <string>
#include <utility>

#include "app/ScenarioScript.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace ph {

// The stretch of a record (sounds played, vibrations felt) that one check looks at: what came
// since the previous check. Checks made at the same moment (no frame between them) share one
// stretch, so several sounds of one move can each be checked.
struct ObservationWindow {
    size_t from = 0;
    size_t checkedAt = 0;
    long checkedFrame = -1;
    // Starts watching at `now` (the record's current size).
    void Reset(size_t now);
    // The [from, to) indexes of this check for a record that holds `now` entries.
    std::pair<size_t, size_t> Take(size_t now);
};

class Scenario {
  public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    // Results of Run.
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;  // an expectation did not hold (or a scene did not load)
    static constexpr int kWrong = 2;   // the script itself is wrong

    // Dumps and `prefs` go to `out`; failures and errors to `err`.
    Scenario(std::ostream& out, std::ostream& err);

    int Run(const std::string& text, const std::string& fileName);

    // ---- For commands ----
    // Runs n frames.
    void Frames(int n);
    // Loads a scene by build number or name now, after the boot scene if it never ran; no frame
    // runs. A scene that does not load is a failure that ends the script; a name or number of no
    // scene of the build is a wrong command.
    void Load(const std::string& sceneArg);
    // Reports an expectation that did not hold: the line, what was expected, what was found.
    void Fail(const std::string& expected, const std::string& actual);
    // Reports a failure that is not an expectation (a missing object for `dump`, say).
    void Problem(const std::string& message);
    // Ends the script now with kFailed.
    void Stop();
    // Prints one line of output.
    void Print(const std::string& line);
    // The primary pointer: goes down, moves or goes up at a screen point, then one frame runs.
    void Touch(const char* phase, Vector2 point);
    Vector2 lastTouch() const { return lastTouch_; }
    // Where a touch of the object lands; UI objects first when `uiOnly` is false. Throws
    // nothing: a missing object or point is reported and gives nothing.
    bool ScreenPointOf(const std::string& objectName, bool uiOnly, Vector2& point);

    const ScenarioLine& line() const { return *line_; }
    const std::string& fileName() const { return fileName_; }
    // Index into Log::Lines() from which `expect-log` searches.
    size_t logMark = 0;
    // What `expect-sound` and `expect-haptic` look at.
    ObservationWindow soundWindow;
    ObservationWindow hapticWindow;
    // Print the world digest when the script ends (determinism runs compare it).
    bool digestAtEnd = false;
    // Files the script writes (screenshots) may go anywhere, not only into the data folder
    // (`--allow-paths`; see ScriptOutputPath).
    bool allowPaths = false;
    // `expect-digest` writes the live world into its file instead of comparing (re-pinning).
    bool pinDigests = false;

  private:
    // Fails the script for every "Exception in …" line game code logged since the last look.
    void CheckForExceptions();

    std::ostream& out_;
    std::ostream& err_;
    std::string fileName_;
    const ScenarioLine* line_ = nullptr;
    bool failed_ = false;
    bool stopped_ = false;
    Vector2 lastTouch_{0, 0};
    size_t exceptionMark_ = 0;
};

// What a scene argument may name: the scenes of this build, or by name also those a player's
// build leaves out (the testers' scenes: scripts load them by name in any build).
enum class SceneReach { Build, BuildOrNamed };

// Loads a scene the way the app starts one: the boot scene (0) first if it has not been loaded
// since the engine was reset, so its persistent objects exist, then the scene. `sceneArg` is a
// build number or a scene name. False (with the reason in `why`) when it does not load.
bool LoadSceneAfterBoot(const std::string& sceneArg, std::string& why,
                        SceneReach reach = SceneReach::Build);
// The build number a --scene or `load` argument names (a number or a scene name), or -1 when it
// names no scene within `reach` (numbers too long for an int included).
int SceneIndexOf(const std::string& sceneArg, SceneReach reach = SceneReach::Build);
// Why `sceneArg` names no scene within `reach`: "scene "X" is not in the build", or for a
// testers' scene how it is reached.
std::string SceneNotFound(const std::string& sceneArg, SceneReach reach);

}  // namespace ph
