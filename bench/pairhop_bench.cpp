// The performance report's benchmark program (scripts/bench runs it and writes
// docs/PERFORMANCE.md from its JSON report):
//   pairhop_bench [benchmark flags]            the game's headless costs
//   pairhop_bench --desktop [benchmark flags]  frame times in the game's window (needs a display
//                                              or SDL_VIDEODRIVER=offscreen, and OpenGL 3.3)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "AllocationCounter.h"
#include "app/RegisterAllTypes.h"
#include "bench/pairhop/Allocations.h"
#include "bench/pairhop/DesktopBenchmarks.h"
#include "bench/pairhop/HeadlessBenchmarks.h"
#include "platform/core/Core.h"
#include "platform/sdl/Desktop.h"

long long ph::bench::AllocationCount() {
    return ::bench::g_allocations.load();
}

int main(int argc, char** argv) {
    bool desktop = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--desktop") == 0)
            desktop = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (desktop) {
        ph::RegisterAllTypes();
        ph::DesktopOptions options;
        options.window.hidden = false;  // drawn as a player's window is
        options.window.vsync = false;
        options.sound = false;
        std::string error;
        if (!ph::Desktop::Open(options, error)) {
            std::fprintf(stderr, "pairhop_bench: no window: %s\n", error.c_str());
            return 1;
        }
        benchmark::AddCustomContext("renderer", ph::Desktop::window()->rendererName());
        ph::bench::RegisterDesktopBenchmarks();
    } else {
        ph::bench::RegisterHeadlessBenchmarks();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ph::Engine::Get().Reset();
    if (desktop) ph::Desktop::Close();
    return 0;
}
