// Physics queries over a full road: 150 discs, each with a target, a spike and a diamond.
// Reports the heap allocations per query (the game asks several times a frame).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc_counter.h"
#include "platform/physics/physics.h"

namespace {

struct Road {
    // Owns every object built below, so the road must live as long as the queries run.
    rt::World world;
    Road() {
        rt::Layers::SetName(9, "ENEMY");
        rt::Layers::SetName(10, "DIAMOND");
        for (int i = 0; i < 150; ++i) {
            rt::SceneObject* p = world.CreateObject("platform");
            // x cycles through -3 to 3 and z grows by 5: platform 3 is at x = 0, z = 15.
            p->transform().SetLocalPosition({float(i % 7) - 3, 0, 5.0f * i});
            p->transform().SetLocalScale({3.8f, 1, 3.8f});
            rt::SceneObject* top = world.CreateObject("top", p);
            top->layer = 8;
            auto* disc = top->AddComponent<rt::CylinderCollider>();
            disc->height = 0.2f;
            rt::SceneObject* target = world.CreateObject("target", p);
            target->layer = 12;
            target->transform().SetLocalPosition({0.1f, 0.15f, 0});
            target->AddComponent<rt::BoxCollider>()->isTrigger = true;
            rt::SceneObject* spike = world.CreateObject("spike", p);
            spike->layer = 9;
            spike->AddComponent<rt::BoxCollider>()->isTrigger = true;
            rt::SceneObject* diamond = world.CreateObject("diamond", p);
            diamond->layer = 10;
            diamond->transform().SetLocalPosition({0, 1, 0});
            diamond->AddComponent<rt::SphereCollider>()->isTrigger = true;
        }
    }
};

void BM_LandingRay(benchmark::State& state) {
    Road road;
    // 0x1100 covers layers 8 and 12, so with layer 9 the ray sees discs, targets and spikes but
    // not diamonds.
    const uint32_t mask = rt::LayerBit(9) | 0x1100u;
    rt::RaycastHit hit;
    // Read after the road is built, so its many allocations stay out of the count.
    long long before = bench::allocations.load();
    int z = 0;
    for (auto _ : state) {
        bool found = rt::Physics::Raycast({0, 1.5f, 5.0f * (z++ % 150)}, {0, -1, 0}, hit, 10, mask);
        benchmark::DoNotOptimize(found);
    }
    // The right side of an assignment is evaluated first, so the map entry made for this counter
    // is not counted itself. Five allocations in 1,000 queries would show as 0.005.
    state.counters["allocs_per_query"] =
        double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_LandingRay);

void BM_OverlapSphere(benchmark::State& state) {
    Road road;
    // Only spikes and diamonds; discs and targets are filtered out.
    const uint32_t mask = rt::LayerBit(9) | rt::LayerBit(10);
    rt::Collider* hits[1];
    long long before = bench::allocations.load();
    int z = 0;
    for (auto _ : state) {
        // The centre is at the diamonds' height, so the fourth query, at z = 15, is centred
        // exactly on platform 3's diamond.
        int n = rt::Physics::OverlapSphereNonAlloc({0, 1, 5.0f * (z++ % 150)}, 0.6f, hits, mask);
        benchmark::DoNotOptimize(n);
    }
    state.counters["allocs_per_query"] =
        double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_OverlapSphere);

}  // namespace

BENCHMARK_MAIN();
