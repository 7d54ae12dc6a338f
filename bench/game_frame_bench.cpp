// One game frame of a running endless level, headless: the autoplayed ball bouncing along a
// road of 100 pooled platforms with its tweens and bus listeners live. Heap allocations are
// counted through the global operator new; steady play must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "app/application.h"
#include "app/autoplay.h"
#include "gameplay/game_manager.h"
#include "level/pool_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/tween/shortcuts.h"

namespace {

// Out of line so a profiler can collect the measured frames alone
// (callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(Application& app) {
    app.Step();
}

void GameFrame(benchmark::State& state, int upgradeLevel) {
    rt::log::SetQuiet(true);
    AppConfig cfg;
    cfg.setPrefs.push_back({"ENDLESS_LEVEL", 8});  // a road of 10 x 8 + 20 = 100 platforms
    cfg.setPrefs.push_back({"UpgradeManager_level", upgradeLevel});
    // A seed whose level the built-in player plays to its end: the measured frames must all
    // be play, not a lost run's reload (seed 1 meets a spike it does not dodge at bounce 38).
    cfg.seed = 2;
    Application app(cfg);
    app.world().Extension<rt::Input>().AddSource(std::make_unique<Autoplayer>(
        AutoplayMode::Perfect, ContinueChoice::Decline, cfg.seed, 540, 960));
    app.StepUntil([] { return GameManager::instance && GameManager::instance->gameIsStarted; },
                  60 * 30);
    app.StepSeconds(5);  // warm-up: pools, tweens and listeners in their steady sizes
    const int loadsBefore = app.world().scenes().loadCount();
    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        MeasuredFrame(app);
        ++frames;
    }
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->gameIsStarted || gm->isGameOver || gm->fallInProgress ||
        app.world().scenes().loadCount() != loadsBefore)
        state.SkipWithError("the run did not stay in play while measured");
    state.counters["allocs_per_frame"] =
        double(bench::allocations.load() - before) / double(frames);
    state.counters["pooled_platforms"] =
        PoolManager::instance ? double(PoolManager::instance->platforms.size()) : 0;
}
void BM_GameFrame(benchmark::State& state) {
    GameFrame(state, 0);
}
BENCHMARK(BM_GameFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// The same with every upgrade decoration bought: the scenery must cost next to nothing.
void BM_GameFrameAllDecorations(benchmark::State& state) {
    GameFrame(state, 1000);
}
BENCHMARK(BM_GameFrameAllDecorations)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
