/*
 * Hands the curve's JSON to a Python script through a temporary file and reports failure as text,
 * an empty string meaning success. The call blocks until the child has exited.
 */
#include "tools/boardcheck/CurvePlot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef PAIRHOP_PLOT_SCRIPT
#define PAIRHOP_PLOT_SCRIPT "tools/boardcheck/plot_curve.py"
#endif

extern char** environ;

namespace ph {

std::string PlotCurve(const std::string& json, const std::string& png) {
    namespace fs = std::filesystem;
    const fs::path data =
        fs::temp_directory_path() / ("boardcheck-curve-" + std::to_string(::getpid()) + ".json");
    {
        // The inner scope closes the stream, so the whole text is on disk before the child opens
        // it.
        std::ofstream out(data);
        out << json;
        if (!out) return "cannot write " + data.string();
    }
    std::string python = "python3";
    if (const char* chosen = std::getenv("PAIRHOP_PYTHON"); chosen && *chosen)
        python = chosen;
    else if (::access("/usr/bin/python3", X_OK) == 0)
        python = "/usr/bin/python3";
    std::string script = PAIRHOP_PLOT_SCRIPT;
    std::string input = data.string();
    std::string output = png;
    // posix_spawnp wants mutable char pointers and a null at the end, hence the named strings,
    // which outlive the call.
    char* argv[] = {python.data(), script.data(), input.data(), output.data(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, python.c_str(), nullptr, nullptr, argv, environ);
    int status = 0;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    std::error_code ec;
    fs::remove(data, ec);
    // Tested before the status, which stays 0 when nothing was started and would read as a clean
    // exit.
    if (spawned != 0) return "cannot start " + python + " to draw the curve";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return python + " " + script + " could not draw " + png +
               " (is python3-matplotlib installed?)";
    return {};
}

}  // namespace ph
