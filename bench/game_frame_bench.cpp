// One game frame of a running endless level, headless: the autoplayed ball bouncing along a
// road of 100 pooled platforms with its tweens and bus listeners live. Heap allocations are
// counted through the global operator new; steady play must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// The replaced operators below pair malloc with free; the compiler cannot see that through
// inlining and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t al = std::size_t(a);
    if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return operator new(n, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

#include "app/application.h"
#include "app/autoplay.h"
#include "gameplay/game_manager.h"
#include "level/pool_manager.h"
#include "platform/input/input.h"
#include "platform/services/log.h"

namespace {

void BM_GameFrame(benchmark::State& state) {
    rt::log::SetQuiet(true);
    AppConfig cfg;
    cfg.setPrefs.push_back({"ENDLESS_LEVEL", 8});  // a road of 10 x 8 + 20 = 100 platforms
    Application app(cfg);
    app.world().Extension<rt::Input>().AddSource(
        std::make_unique<Autoplayer>(AutoplayMode::Perfect, ContinueChoice::Decline, 1, 540, 960));
    app.StepUntil([] { return GameManager::instance && GameManager::instance->gameIsStarted; },
                  60 * 30);
    app.StepSeconds(5);  // warm-up: pools, tweens and listeners in their steady sizes
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        app.Step();
        ++frames;
    }
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->gameIsStarted || gm->isGameOver || gm->fallInProgress)
        state.SkipWithError("the run did not stay in play while measured");
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["pooled_platforms"] =
        PoolManager::instance ? double(PoolManager::instance->platforms.size()) : 0;
}
BENCHMARK(BM_GameFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
