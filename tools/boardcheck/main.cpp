// boardcheck: decides for every session of the game's levels (or of boards written in the
// notation) whether it can be cleared, and for every passenger floor whether it can be won, and
// prints the least number of moves and one solution.
//
//   boardcheck [options] [Level05 | 5 | Passenger02 | scenes/x.json | boards.txt | floors.txt ...]
//
// With no input it checks every level scene of the build. Exit code 0 when every session can be
// cleared in every draw of its random-colour cells and every floor won, 1 when one cannot, 2 for
// bad input. With --measure it measures how hard each grid session is and checks the level set's
// curve instead (docs/LEVELS.md); exit code 1 when a gate fails.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/RegisterAllTypes.h"
#include "game/board/BoardNotation.h"
#include "game/board/GridManager.h"
#include "game/flow/LevelManager.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "platform/core/Scene.h"
#include "tools/boardcheck/BoardCheck.h"
#include "tools/boardcheck/BoardInput.h"
#include "tools/boardcheck/Curve.h"
#include "tools/boardcheck/CurvePlot.h"
#include "tools/boardcheck/FloorInput.h"

#ifndef PAIRHOP_CONTENT_DIR
// Used only when the build defines no folder of its own. It is a relative path, so it then depends
// on the working directory; --content replaces either one at run time.
#define PAIRHOP_CONTENT_DIR "content"
#endif

namespace ph {
namespace {

// The defaults in this text are written out by hand, while Run takes them from the option structs
// and from its own clamp on the jobs, so a changed default has to be changed here too.
void Usage(std::ostream& out) {
    out << "usage: boardcheck [--content DIR] [--draws N] [--seed N] [--limit N] [--traps] [input "
           "...]\n"
           "       boardcheck --measure [--json] [--plot FILE.png] [--plays N] [--seed N] "
           "[--jobs N] [input ...]\n"
           "  input: a level scene of the build (Level05, Passenger02 or its number), a scene\n"
           "         file (.json), a file of boards in the notation (family, spacing, session\n"
           "         ... end) or of passenger floors (floor ... end);\n"
           "         none: every level scene of the build\n"
           "  --passengers  every passenger level of the build (and no grid level)\n"
           "  --no-taps     decide passenger floors for a player who never draws over a free\n"
           "                input (a tap on it, then on), as a level designer wants them\n"
           "  --draws N   draws of random-colour cells tried per session (default 256; every\n"
           "              draw when there are fewer)\n"
           "  --seed N    seed of those draws (default 1)\n"
           "  --limit N   positions one search may expand before it gives up (default 4000000;\n"
           "              with --measure, per board and colour draw, default 3000000)\n"
           "  --weight N  weigh the lower bound N times (1, the default, finds least moves;\n"
           "              more finds a solution sooner; 0 searches depth first, as the hint\n"
           "              button's search does)\n"
           "  --traps     also count the first moves after which a session can no longer be\n"
           "              cleared (a measure of how forgiving it is)\n"
           "  --measure   measure each grid session instead: dead-end notices, opening traps and\n"
           "              hidden traps over every colour draw, and what it brings; with no input,\n"
           "              every grid level of the build and the gates of its curve\n"
           "  --json      with --measure: print the measures and the gates' faults as JSON\n"
           "  --plot F    with --measure: draw the curve into the picture F (.png; matplotlib)\n"
           "  --plays N   with --measure: seeded play-throughs of each player (default 200)\n"
           "  --jobs N    with --measure: sessions measured at once (default: the cores, up to 8)\n"
           "exit code: 0 every session can be cleared in every draw, 1 one cannot, 2 bad input\n"
           "           (with --measure: 0 every gate holds, 1 one fails)\n";
}

// Decides the passenger floors and prints their reports and a summary line; the floors that
// cannot be won.
int CheckFloors(const std::vector<std::function<std::vector<NamedFloor>()>>& jobs,
                const CheckOptions& options, bool taps) {
    // The clock also covers reading the floors, because each job is called inside the loop below.
    auto t0 = std::chrono::steady_clock::now();
    int floors = 0, failed = 0;
    size_t positions = 0;
    for (auto& job : jobs) {
        for (const NamedFloor& floor : job()) {
            FloorReport r = CheckFloor(floor, options.maxExpanded, options.traps, taps);
            std::cout << FormatFloorReport(r);
            ++floors;
            positions += r.positions;
            // ok() holds only for a floor proven winnable, so one left undecided at the search
            // limit counts as failed as well and leads to exit code 1.
            if (!r.ok()) ++failed;
        }
    }
    // A run that met no floors prints no floor summary, so a check of grid sessions alone ends
    // with the sessions' own line.
    if (floors == 0) return 0;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << floors << " passenger floors, " << (floors - failed) << " can be won"
              << (failed ? ", " + std::to_string(failed) + " CANNOT" : std::string()) << "; "
              << positions << " positions in " << seconds << " s\n";
    return failed;
}

// Measures the sessions, prints them and the gates' faults, and draws the curve when asked.
int MeasureCurve(const std::vector<NamedBoard>& set, bool wholeSet, const CurveOptions& options,
                 bool json, const std::string& plot) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<SessionCurve> measured = MeasureSessions(set, options);
    std::vector<std::string> faults = CurveFaults(measured, wholeSet);
    // Taken before anything is printed or plotted, so the time shown is that of measuring and of
    // checking the gates.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // With --json the measures and faults go to standard output as JSON alone, without the summary
    // line, so that another program can read the output as it stands.
    if (json) {
        std::cout << CurveJson(measured, faults, options);
    } else {
        std::cout << FormatCurve(measured);
        for (const std::string& f : faults)
            std::cout << "FAULT " << f << "\n";
        std::cout << measured.size() << " sessions measured (" << options.measure.playThroughs
                  << " play-throughs of each player), "
                  << (faults.empty() ? std::string("every gate holds")
                                     : std::to_string(faults.size()) + " faults")
                  << "; " << seconds << " s\n";
    }
    if (!plot.empty()) {
        // The plot is drawn from the same JSON that --json prints, built here whether or not that
        // option was given. By now the measures are already on standard output, so a failed plot
        // loses none of them, but it does turn the exit code into 2.
        std::string error = PlotCurve(CurveJson(measured, faults, options), plot);
        if (!error.empty()) throw BadInput(error);
        // Goes to the error stream to keep this line out of the JSON.
        std::cerr << "boardcheck: drew " << plot << "\n";
    }
    return faults.empty() ? 0 : 1;
}

// Works in four stages: read the options, open the content, turn the inputs into jobs, then either
// measure the boards or check boards and floors. The jobs are only closures that load their boards
// or floors when called, so they have to run before the content is closed at the end of either
// path. Returns the exit code for 0 and 1; bad input leaves as a BadInput exception, which main
// turns into 2.
int Run(int argc, char** argv) {
    CheckOptions options;
    std::string contentDir = PAIRHOP_CONTENT_DIR;
    std::vector<std::string> inputs;
    bool passengersOnly = false;
    bool taps = true;
    bool measure = false, json = false;
    std::string plot;
    CurveOptions curve;
    // hardware_concurrency may return 0 when the number of cores isn't known, and the clamp turns
    // that into 1 job. With 4 cores it gives 4, with 32 it gives 8. The upper bound holds for this
    // default only, as --jobs may ask for more.
    curve.jobs = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Reads the value after the current option and moves i past it, so that the loop doesn't
        // take the value for an input. Only digits pass, which rules out signs and spaces, and at
        // most nine of them: 999999999 still fits an int, so the casts at the callers lose
        // nothing.
        auto number = [&](const char* what) -> long {
            if (i + 1 >= argc) throw BadInput(a + " needs " + what);
            std::string v = argv[++i];
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 9)
                throw BadInput(a + " needs " + what + ", got \"" + v + "\"");
            return std::stol(v);
        };
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        } else if (a == "--content") {
            if (i + 1 >= argc) throw BadInput("--content needs a folder");
            contentDir = argv[++i];
        } else if (a == "--draws") {
            // A 0 is raised to 1 here, as it is for --plays, --jobs and --limit.
            options.draws = int(std::max(1L, number("a number of draws")));
        } else if (a == "--seed") {
            options.seed = unsigned(number("a seed"));
        } else if (a == "--weight") {
            // Unlike the counts, a weight of 0 is kept, since it selects the depth-first search.
            options.weight = int(number("a weight"));
        } else if (a == "--measure") {
            measure = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--plot") {
            if (i + 1 >= argc) throw BadInput("--plot needs a picture file");
            plot = argv[++i];
        } else if (a == "--plays") {
            curve.measure.playThroughs = int(std::max(1L, number("a number of play-throughs")));
        } else if (a == "--jobs") {
            curve.jobs = int(std::max(1L, number("a number of jobs")));
        } else if (a == "--traps") {
            options.traps = true;
        } else if (a == "--passengers") {
            passengersOnly = true;
        } else if (a == "--no-taps") {
            taps = false;
        } else if (a == "--limit") {
            // One option sets the limit of both modes. Without it each keeps its own default,
            // which is why the measuring limit is written only here and not copied after the loop
            // like the seed.
            options.maxExpanded = size_t(std::max(1L, number("a number of positions")));
            curve.measure.maxPositions = options.maxExpanded;
        } else if (!a.empty() && a[0] == '-') {
            throw BadInput("unknown option " + a + " (see --help)");
        } else {
            inputs.push_back(a);
        }
    }
    // Checked after the loop so that the options may come in any order; --json before --measure is
    // fine.
    if ((json || !plot.empty()) && !measure) throw BadInput("--json and --plot go with --measure");
    // Copied once all options are read, so both modes share one seed, whether it was given or is
    // the default.
    curve.measure.seed = options.seed;

    RegisterAllTypes();
    Log::SetEcho(false);
    // A testers' build, so the boards of the testers' scenes (the recording scene) are proven too.
    if (!Content::Open(contentDir, BuildKind::Testers))
        throw BadInput("the content in " + contentDir + " has errors" + [] {
            std::string text;
            for (const auto& e : Content::errors())
                text += "\n  " + e;
            return text;
        }());
    const auto& scenes = Engine::Get().sceneNames();
    std::vector<std::function<std::vector<NamedBoard>()>> jobs;
    std::vector<std::function<std::vector<NamedFloor>()>> floorJobs;
    if (inputs.empty()) {
        // Starts at 1, so the scene at index 0 is checked only when an input names it.
        for (int i = 1; i < int(scenes.size()); ++i) {
            // With --passengers the grid jobs are left out. The option is looked at only here, so
            // it changes nothing when inputs are named.
            if (!passengersOnly) jobs.push_back([i] { return LevelOfBuild(i); });
            // The index is captured by value because the job runs after this loop has ended.
            floorJobs.push_back([i] { return FloorOfBuild(i); });
        }
    }
    for (const std::string& in : inputs) {
        int index = -1;
        // Up to three digits are read as a build index, so "5" means scene 5. Anything else,
        // "1234" included, is looked up as a scene name.
        if (in.find_first_not_of("0123456789") == std::string::npos && in.size() < 4)
            index = std::stoi(in);
        else
            index = SceneManager::BuildIndexOf(in);
        // The tests run from the narrowest to the widest: a scene of the build, a floor scene, any
        // other .json, a floor file, then any file that can be opened. A number beyond the last
        // scene, such as 99 in a build of 40, falls through and is tried as a file name. The
        // length test before each substr keeps size() - 5 from wrapping round on short names.
        if (index >= 0 && index < int(scenes.size())) {
            // A scene of the build goes into both lists, whereas a file goes into just one.
            jobs.push_back([index] { return LevelOfBuild(index); });
            floorJobs.push_back([index] { return FloorOfBuild(index); });
        } else if (in.size() > 5 && in.substr(in.size() - 5) == ".json" && IsFloorScene(in))
            floorJobs.push_back([in] { return FloorSceneFile(in); });
        else if (in.size() > 5 && in.substr(in.size() - 5) == ".json")
            jobs.push_back([in] { return LevelFile(in); });
        else if (IsFloorFile(in))
            floorJobs.push_back([in] { return ReadFloorFile(in); });
        else if (std::ifstream(in))
            jobs.push_back([in] { return ReadBoardFile(in); });
        else
            throw BadInput(in + ": neither a scene of the build nor a file");
    }

    // Measuring deals with grid sessions alone, so the floor jobs are never called on this path.
    if (measure) {
        std::vector<NamedBoard> set;
        for (auto& job : jobs)
            for (NamedBoard& nb : job())
                if (!inputs.empty() || nb.level > 0) set.push_back(std::move(nb));
        // By this point every board job has run and its boards have been moved into the set, so
        // the engine and the content can be let go before the measuring starts.
        Engine::Get().Reset();
        Content::Close();
        return MeasureCurve(set, inputs.empty(), curve, json, plot);
    }

    auto t0 = std::chrono::steady_clock::now();
    int sessions = 0, failed = 0;
    size_t positions = 0;
    for (auto& job : jobs) {
        for (const NamedBoard& nb : job()) {
            SessionReport r = CheckSession(nb.name, nb.board, options);
            std::cout << FormatReport(r);
            ++sessions;
            positions += r.positions;
            if (!r.ok()) ++failed;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Left out when there were floor jobs but no sessions, so a run on floors alone doesn't report
    // 0 sessions. With no floor jobs it is printed even for 0.
    if (sessions > 0 || floorJobs.empty())
        std::cout << sessions << " sessions, " << (sessions - failed) << " can be cleared"
                  << (failed ? ", " + std::to_string(failed) + " CANNOT" : std::string()) << "; "
                  << positions << " positions in " << seconds << " s\n";
    // Must come before the engine is reset and the content closed, because the floor jobs are
    // called in there. The count is added to that of the sessions, so one failure of either kind
    // gives exit code 1.
    failed += CheckFloors(floorJobs, options, taps);
    Engine::Get().Reset();
    Content::Close();
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace ph

// The message goes to the error stream, apart from the reports, and 2 keeps bad input distinct
// from a level that fails. Reports printed before the exception stay printed.
int main(int argc, char** argv) {
    try {
        return ph::Run(argc, argv);
    } catch (const ph::BadInput& e) {
        std::cerr << "boardcheck: " << e.what() << "\n";
        return 2;
    }
}
