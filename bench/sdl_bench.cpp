// Frame times of the desktop renderer at 540 x 960: a 7 x 7 board of figures mid-jump (with
// outlines, a selected line of figures and the guide line), and an empty frame (clear, present and
// swap) as the floor. Prints p50 and p95 per scene. Run it under llvmpipe on two cores with
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 taskset -c 0,1 build/release/bench/sdl_bench
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/Desktop.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/Gl.h"
#include "tests/platform/sdl/BoardScene.h"

namespace {

using namespace ph;
using Clock = std::chrono::steady_clock;

struct Figures {
    double p50, p95, mean;
    double cpu;  // process CPU time per frame, every thread (the driver's too)
    int drawCalls;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times `frames` whole frames after `warmup` untimed ones; `pose` moves the scene first.
template <class Pose>
Figures Measure(int warmup, int frames, Pose&& pose) {
    std::vector<double> ms;
    double cpuStart = 0;
    for (int i = 0; i < warmup + frames; ++i) {
        if (i == warmup) cpuStart = CpuMs();
        auto start = Clock::now();
        pose(float(i) / 60.0f);
        Engine::Get().Frame(1.0 / 60.0);
        glFinish();  // llvmpipe draws on its own threads: the frame is done when they are
        double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (i >= warmup) ms.push_back(took);
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
    };
    double sum = 0;
    for (double v : ms)
        sum += v;
    double cpu = (CpuMs() - cpuStart) / double(frames);
    return {at(0.5), at(0.95), sum / double(ms.size()), cpu, Desktop::renderer()->drawCalls()};
}

void Print(const char* name, const Figures& f) {
    std::printf(
        "%-28s p50 %6.2f ms  p95 %6.2f ms  mean %6.2f ms  cpu %6.2f ms  (%5.1f fps at p50, %d "
        "draws)\n",
        name, f.p50, f.p95, f.mean, f.cpu, 1000.0 / f.p50, f.drawCalls);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const int warmup = 30;
    DesktopOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    options.sound = false;
    std::string error;
    RegisterCoreTypes();
    RegisterRenderTypes();
    if (!Desktop::Open(options, error)) {
        std::fprintf(stderr, "sdl_bench: no GL context: %s\n", error.c_str());
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("%s, %d x %d, LP_NUM_THREADS=%s, %d frames each\n",
                Desktop::window()->rendererName().c_str(), Desktop::window()->drawableWidth(),
                Desktop::window()->drawableHeight(), threads ? threads : "(all)", frames);

    Engine::Get().Reset();
    Print("empty frame (clear + swap)", Measure(warmup, frames, [](float) {}));

    const struct {
        const char* name;
        test::FigureFamily family;
    } boards[] = {{"7x7 cube people mid-jump", test::FigureFamily::CubePeople},
                  {"7x7 objects mid-jump", test::FigureFamily::VariousObjects},
                  {"7x7 buttons mid-jump", test::FigureFamily::Buttons}};
    for (const auto& b : boards) {
        Engine::Get().Reset();
        test::BoardScene board = test::BuildBoard({.family = b.family});
        for (int c = 1; c <= 4; ++c)
            test::Select(*board.Figure(2, c));
        test::AddGuideLine(board, board.CellCenter(2, 1), board.CellCenter(2, 4), {1, 1, 1, 0.9f});
        Print(b.name, Measure(warmup, frames, [&](float t) { test::PoseMidJump(board, t); }));
    }
    Engine::Get().Reset();
    Desktop::Close();
    return 0;
}
