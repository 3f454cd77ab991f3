/*
 * Turns the command line into an AppOptions and prints the --help text. The parser walks the
 * arguments once, left to right, and checks each option by itself; whether options fit together is
 * decided later, in RunApp and Play. The help text joins a fixed list of options with the commands
 * and lines ScenarioExtensions holds, so types and commands have to be registered before it is
 * printed, as RunApp does.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "app/ScenarioExtensions.h"

namespace ph {

// Starts at 1 because argv[0] is the program's name. Parsing stops at the first wrong option, and
// `out` then keeps what the earlier ones set, so a caller should use it only after true. When an
// option is repeated, the last value wins.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as this option's value, whatever it looks like: after `--scene
        // --headless` the scene is "--headless" and the window stays on.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index onto the value, so the loop's ++i then goes to the next
            // option instead of reading the value as one.
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a wrong option later on the line still gives the
            // error and not the help text.
            out.help = true;
        } else if (a == "--check-content") {
            out.checkContent = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--digest") {
            out.digest = true;
        } else if (a == "--pin-digests") {
            out.pinDigests = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--testers") {
            out.testers = true;
        } else if (a == "--allow-paths") {
            out.allowPaths = true;
        } else if (a == "--scene") {
            // Kept as text, number or name; Play looks it up once the content is open.
            if (!value(out.scene)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--seed" || a == "--frames") {
            if (!value(v)) return false;
            // Nine digits at most keeps the value (up to 999999999) within a 32-bit int, so the
            // conversions below cannot throw. A sign is not a digit, so "-1" is refused and the
            // frames default of -1 means that the option was not given.
            bool digits = !v.empty() && v.size() < 10 && std::all_of(v.begin(), v.end(), ::isdigit);
            if (!digits) {
                error = a + " needs a whole number, got \"" + v + "\"";
                return false;
            }
            // `--frames 0` is a real value: a headless run then plays no frame, while the default
            // -1 becomes 60.
            if (a == "--seed")
                out.seed = static_cast<unsigned>(std::stoul(v));
            else
                out.frames = std::stoi(v);
        } else {
            // An argument that is not an option, such as a bare file name, ends here too.
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// The option lines are written by hand, so a new branch in ParseAppOptions needs its line here as
// well.
void PrintAppHelp(std::ostream& out) {
    out << "usage: pairhop [options]\n"
           "  --headless          run without a window or audio device, at a fixed 1/60 s per "
           "frame\n"
           "  --scene N|name      start in this scene (the boot scene's persistent objects exist "
           "first)\n"
           "  --data-dir DIR      keep preferences and other saves in DIR\n"
           "  --seed N            seed the engine's random generator\n"
           "  --script FILE       run a scenario; exit 0 when every expectation holds, 1 when one\n"
           "                      fails, 2 when the script is wrong (or FILE is not a file)\n"
           "  --allow-paths       with --script: the script may write its files (screenshots)\n"
           "                      anywhere; without it only PNG files inside the data folder,\n"
           "                      a relative path counting from there\n"
           "  --frames N          without a script: run N frames, then quit (headless default 60)\n"
           "  --screenshot FILE   in the window: save the last frame as a PNG when the run ends\n"
           "  --content DIR       read the game's content from DIR\n"
           "  --check-content     load every scene and template of the content, print each fault\n"
           "                      with its file and JSON path, and exit 1 if there is one\n"
           "  --digest            with --script: print the world digest when the script ends\n"
           "  --pin-digests       with --script: each expect-digest writes the live world into "
           "its\n"
           "                      file instead of comparing with it (scripts/pin-digest)\n"
           "  --autoplay          a bot plays from the boot scene through the last level with the\n"
           "                      solver's moves as touches, one line per session; exit 0 when\n"
           "                      every level was won (without --data-dir, in a fresh folder)\n"
           "  --testers           a testers' build: the testers' scenes (LivesDemo, CreativeHand,\n"
           "                      Demo) and the levels' testers' panel (long press on the level\n"
           "                      text, F9); without it a player's build, whose scripts may still\n"
           "                      load a testers' scene by name\n"
           "  --help              this text\n"
           "\n"
           "scenario scripts: one command a line, '#' starts a comment, frames are 1/60 s.\n";
    // Two columns; a usage too long for the first column puts its text on the next line.
    const size_t width = 40;
    // Command lines come from the same table the extensions fill, in its order.
    for (const auto& c : ScenarioExtensions::Commands()) {
        std::string help = c.help + (c.block ? " (the lines that follow, up to `end`)" : "");
        // A usage of 12 characters gets 42 - 12 = 30 spaces, so its help starts after 2 + 12 + 30
        // = 44 characters, the same column as the wrapped form below. The subtraction is unsigned,
        // so a usage above 42 characters would wrap round to a huge count without this test.
        if (c.usage.size() <= width)
            out << "  " << c.usage << std::string(width + 2 - c.usage.size(), ' ') << help << "\n";
        else
            out << "  " << c.usage << "\n  " << std::string(width + 2, ' ') << help << "\n";
    }
    out << "objects are found by name or path: the current session first (a path that starts\n"
           "with its name, Session2/r0c1, reaches its live copy, never the hidden authored one),\n"
           "then the scene, then persistent objects, inactive ones too; <Type>@<object> is the\n"
           "component on that object or else the first one below it; values are written as dump\n"
           "prints them, and every dump also says whether the component is `enabled`. A line\n"
           "game code logs as \"Exception in ...\" fails the script.\n";
    for (const auto& line : ScenarioExtensions::HelpLines())
        out << line << "\n";
}

}  // namespace ph
