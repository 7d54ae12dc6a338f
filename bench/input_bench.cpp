// One frame of a finger dragging, through the gesture pipeline to a listener. Reports the
// heap allocations per frame, which must stay 0 during play.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc_counter.h"
#include "platform/input/input.h"

namespace {

struct Steer {
    float x = 0;
    void OnSwipe(const rt::Gesture& g) { x += g.deltaPosition.x; }
};

void BM_DragFrame(benchmark::State& state) {
    rt::World world;
    rt::Input& in = rt::Input::Get();
    Steer steer;
    in.onSwipe.AddListener<&Steer::OnSwipe>(&steer);
    in.SetInterface([](float, float y) { return y < 50; }, [](const rt::RawTouch&) {});
    in.PushTouch(0, rt::TouchPhase::Down, 100, 500);
    world.Step(1.0 / 60);
    float x = 100;
    long long before = bench::allocations.load();
    for (auto _ : state) {
        x = x > 900 ? 100 : x + 7;
        in.PushTouch(0, rt::TouchPhase::Move, x, 500);
        in.PushTouch(0, rt::TouchPhase::Move, x + 3, 500);
        world.Step(1.0 / 60);
    }
    state.counters["allocs_per_frame"] =
        double(bench::allocations.load() - before) / double(state.iterations());
    benchmark::DoNotOptimize(steer.x);
}
BENCHMARK(BM_DragFrame);

}  // namespace

BENCHMARK_MAIN();
