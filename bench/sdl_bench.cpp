// Frame times of the desktop renderer at 540 x 960: a 7 x 7 board of figures mid-jump (with
// outlines, a selected line of figures and the guide line), and an empty frame (clear, present and
// swap) as the floor. Prints p50 and p95 per scene. The boards are drawn twice: built in code
// (the pixel tests' board, the renderer alone) and played from the game's content (the first
// level with a 7 x 7 session of each figure family, the look players get). Run it under llvmpipe
// on two cores with
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 taskset -c 0,1 build/release/bench/sdl_bench
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "platform/content/Content.h"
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
    long triangles;  // mesh triangles of the last frame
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
    return {at(0.5),
            at(0.95),
            sum / double(ms.size()),
            cpu,
            Desktop::renderer()->drawCalls(),
            Desktop::renderer()->meshTriangles()};
}

void Print(const char* name, const Figures& f) {
    std::printf(
        "%-34s p50 %6.2f ms  p95 %6.2f ms  mean %6.2f ms  cpu %6.2f ms  (%5.1f fps at p50, %d "
        "draws, %ld triangles)\n",
        name, f.p50, f.p95, f.mean, f.cpu, 1000.0 / f.p50, f.drawCalls, f.triangles);
}

// A 7 x 7 session of every colour (a rainbow figure, a bomb and a key among them) on the first
// level, with four figures of the middle row picked and the guide line drawn.
const char* ContentBoard(const char* family) {
    static std::string script;
    script = "family ";
    script += family;
    script += R"(
session camSize=6.4
R B Y G P A R
B Y G P A R B
Y B B B B A Y
G P A R B Y G
P A *R Bb9 Y G P
A R B Yk G P A
R B Y G P A R
end
load Level01
frames 40
down r2c1
frames 2
drag r2c2
frames 2
drag r2c3
frames 2
drag r2c4
frames 10
)";
    return script.c_str();
}

// The figures of the board (the children of its cells that are figures), to hop them.
std::vector<Transform*> ContentFigures() {
    std::vector<Transform*> out;
    const TypeInfo* figure = TypeRegistry::Find("CharacterControl");
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            char name[16];
            std::snprintf(name, sizeof name, "r%dc%d", r, c);
            GameObject* cell = GameObject::Find(name);
            if (!cell || !figure) continue;
            for (Transform* child : cell->transform().children())
                if (child->gameObject().GetComponent(*figure)) out.push_back(child);
        }
    return out;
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
    RegisterAllTypes();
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

    // The same boards as the game's content draws them.
    if (!Content::Open(PAIRHOP_CONTENT_DIR)) {
        std::fprintf(stderr, "sdl_bench: the content in %s has errors\n", PAIRHOP_CONTENT_DIR);
    } else {
        for (const char* family : {"Cubeman", "VariousObjects", "Button"}) {
            Engine::Get().Reset();
            std::ostringstream out, err;
            Scenario scenario(out, err);
            if (scenario.Run(ContentBoard(family), "sdl_bench") != Scenario::kPassed) {
                std::fprintf(stderr, "sdl_bench: the %s board did not play: %s\n", family,
                             err.str().c_str());
                continue;
            }
            std::vector<Transform*> figures = ContentFigures();
            std::vector<Vector3> rest;
            for (Transform* t : figures)
                rest.push_back(t->localPosition);
            char name[64];
            std::snprintf(name, sizeof name, "7x7 content %s mid-jump", family);
            Print(name, Measure(warmup, frames, [&](float t) {
                      for (size_t i = 0; i < figures.size(); ++i) {
                          float phase = std::fmod(t * 1.4f + float(i) * 0.137f, 1.0f);
                          figures[i]->localPosition =
                              rest[i] + Vector3(0, 4.0f * phase * (1.0f - phase) * 0.9f, 0);
                      }
                  }));
        }
        Engine::Get().Reset();
        Content::Close();
    }
    Engine::Get().Reset();
    Desktop::Close();
    return 0;
}
