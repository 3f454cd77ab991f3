// Engine core costs: an idle frame, physics steps with many routines, copying a template.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "AllocationCounter.h"
#include "platform/core/Core.h"

namespace ph {
namespace {

// Update does next to nothing, so IdleFrame measures what the engine spends on reaching 1000
// components.
class Spinner : public Component {
    PH_COMPONENT(Spinner)
  public:
    float angle = 0;
    void Update() override { angle += 1; }
    template <class V>
    void fields(V& v) {
        v("angle", angle);
    }
};
PH_DEFINE_COMPONENT(Spinner)

class Glider : public Component {
    PH_COMPONENT(Glider)
  public:
    // The endpoints are taken by value, so the suspended routine owns them and can swap them. They
    // must lie further apart than one step of travel: with a step above 1 the inner loop never
    // runs, and the outer one would spin without reaching co_await.
    Routine Glide(Vector3 s, Vector3 t, float speed) {
        for (;;) {  // back and forth for as long as the benchmark runs
            // Fraction of the path covered per physics step. From the origin to (1, 0, 3) the
            // distance is about 3.16, so speed 4 at 0.02 s gives about 0.025, or 39 steps a leg.
            float step = speed / math::Distance(s, t) * Time::fixedDeltaTime();
            for (float k = step; k <= 1; k += step) {
                transform().SetPosition(math::Lerp(s, t, k));
                co_await NextPhysicsStep{};
            }
            std::swap(s, t);
        }
    }
};
PH_DEFINE_COMPONENT(Glider)

class Linked : public Component {
    PH_COMPONENT(Linked)
  public:
    Ref<GameObject> other;
    std::vector<Ref<Transform>> parts;
    Vector3 offset{0, 1, 0};
    template <class V>
    void fields(V& v) {
        v("other", other);
        v("parts", parts);
        v("offset", offset);
    }
};
PH_DEFINE_COMPONENT(Linked)

void IdleFrame(benchmark::State& state) {
    Engine& e = Engine::Get();
    e.Reset();
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("o")->AddComponent<Spinner>();
    for (int i = 0; i < 10; ++i)
        e.Frame(1.0 / 60);  // starts done, queues at their steady size
    // Read after the warm-up frames, so building the scene isn't counted.
    long long before = bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        e.Frame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(bench::g_allocations.load() - before) / double(frames);
    e.Reset();
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void PhysicsStepWithGlides(benchmark::State& state) {
    Engine& e = Engine::Get();
    e.Reset();
    for (int i = 0; i < 200; ++i) {
        auto* g = GameObject::Create("g")->AddComponent<Glider>();
        // The x of the target runs from 1 to 7, giving paths about 3.2 to 7.6 long, so the
        // routines don't all turn round in the same step.
        g->StartCoroutine(g->Glide(Vector3(0), Vector3(float(i % 7) + 1, 0, 3), 4));
    }
    for (int i = 0; i < 10; ++i)
        e.Frame(0.02);
    long long before = bench::g_allocations.load();
    long long steps = 0;
    for (auto _ : state) {
        e.Frame(0.02);  // exactly one physics step
        ++steps;
    }
    state.counters["allocs_per_step"] =
        double(bench::g_allocations.load() - before) / double(steps);
    e.Reset();
}
BENCHMARK(PhysicsStepWithGlides)->Unit(benchmark::kMicrosecond);

void Instantiate50(benchmark::State& state) {
    Engine& e = Engine::Get();
    e.Reset();
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    std::vector<GameObject*> all{tpl};
    for (int i = 1; i < 50; ++i) {
        // Builds a tree with three children per node: parts 1 to 3 hang under the root, 4 to 6
        // under part 1, and part 49 under part 16.
        GameObject* parent = all[static_cast<size_t>(i - 1) / 3];
        char name[16];
        std::snprintf(name, sizeof name, "part%d", i);
        all.push_back(GameObject::Create(name, &parent->transform()));
    }
    // Runs once the whole tree exists, since references point forward as well as back. Object 0
    // refers to 7, 1 and itself; object 49 wraps round to 6 and 0 and also refers to 24.
    for (size_t i = 0; i < all.size(); ++i) {
        auto* l = all[i]->AddComponent<Linked>();
        l->other = all[(i + 7) % all.size()];
        l->parts = {&all[(i + 1) % all.size()]->transform(), &all[i / 2]->transform()};
    }
    std::vector<GameObject*> copies;
    for (auto _ : state) {
        copies.push_back(Instantiate(*tpl));
        // Clearing up every 100 copies, off the clock, bounds the live objects at 5000 besides the
        // template; the final Reset follows for any remainder.
        if (copies.size() == 100) {
            state.PauseTiming();
            for (GameObject* c : copies)
                Engine::Get().DestroyImmediate(c);
            copies.clear();
            state.ResumeTiming();
        }
    }
    e.Reset();
}
BENCHMARK(Instantiate50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ph

BENCHMARK_MAIN();
