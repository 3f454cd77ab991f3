// Physics costs on a board-sized scene: a grid of trigger tiles edge to edge, a figure standing
// in every tenth tile, and a few thrown pieces.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/physics/PhysicsModule.h"

namespace ph {
namespace {

// Starts from an empty world, so nothing of an earlier benchmark's scene is measured. With 0
// pieces the board has no Rigidbody at all.
void BuildBoard(int side, int pieces) {
    Engine::Get().Reset();
    RegisterPhysicsTypes();
    InstallPhysics();
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) {
            GameObject* tile = GameObject::Create("tile");
            tile->layer = 8;
            tile->transform().localPosition = {float(x), 0, float(z)};
            auto* box = tile->AddComponent<BoxCollider>();
            box->size = {1, 0.2f, 1};
            box->isTrigger = true;
            // The tile's index in creation order picks the figures: side 8 gives 0, 10 and so on
            // to 60, seven figures; side 20 gives 40.
            if ((x * side + z) % 10 == 0) {
                GameObject* figure = GameObject::Create("figure");
                figure->transform().localPosition = {float(x), 0.3f, float(z)};
                figure->AddComponent<SphereCollider>()->radius = 0.3f;
            }
        }
    }
    for (int i = 0; i < pieces; ++i) {
        GameObject* piece = GameObject::Create("piece");
        piece->transform().localPosition = {float(i), 3, -2};
        piece->AddComponent<SphereCollider>()->radius = 0.2f;
        piece->AddComponent<Rigidbody>()->AddForce({0, 5, 1}, ForceMode::Impulse);
    }
    Engine::Get().Frame(0.02);  // first step: every start-up contact
}

void BM_PhysicsStep(benchmark::State& state) {
    BuildBoard(int(state.range(0)), 8);
    // The scene is not rebuilt between iterations, so each step starts from where the one before
    // left the pieces.
    for (auto _ : state)
        Engine::Get().Frame(0.02);
    state.SetLabel(std::to_string(state.range(0) * state.range(0)) + " tiles");
    Engine::Get().Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_TouchRay(benchmark::State& state) {
    BuildBoard(int(state.range(0)), 0);
    int i = 0;
    for (auto _ : state) {
        // Sweeps x from 0 to side - 1 and round again along the row z = 3, so successive rays are
        // aimed at different tiles.
        float x = float(i++ % state.range(0));
        RaycastHit hit;
        // Bit 8 matches the layer BuildBoard gives the tiles; the figures are not put on that
        // layer.
        benchmark::DoNotOptimize(
            Physics::Raycast(Ray({x, 10, 3}, {0, -1, 0}), 100, LayerMask{1 << 8}, &hit));
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_TouchRay)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ph

BENCHMARK_MAIN();
