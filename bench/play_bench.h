#pragma once
// Shared by the play benchmarks: a headless game played by the built-in player, measured one
// frame at a time, with its allocations and the process's memory reported beside the time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "alloc_counter.h"
#include "app/application.h"
#include "app/autoplay.h"
#include "gameplay/game_manager.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

namespace bench {

// Out of line so a profiler can collect the measured frames alone
// (callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] inline void MeasuredFrame(Application& app) {
    app.Step();
}

inline std::unique_ptr<Application> StartPlaying(AppConfig cfg) {
    rt::log::SetQuiet(true);
    auto app = std::make_unique<Application>(cfg);
    app->world().Extension<rt::Input>().AddSource(std::make_unique<Autoplayer>(
        AutoplayMode::Perfect, ContinueChoice::Decline, cfg.seed, 540, 960));
    app->StepUntil([] { return GameManager::instance && GameManager::instance->gameIsStarted; },
                   60 * 30);
    return app;
}

inline double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline double PeakMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The built-in player meets a spike it does not dodge within a few minutes at any seed: a
// run measured after ten minutes takes the spikes off the road, between frames.
inline void TakeSpikesOff() {
    if (!PoolManager::instance) return;
    for (Platform* p : PoolManager::instance->platforms)
        if (p->spikeShowing()) {
            p->activateSpkike = false;
            if (p->spike->m_collider) p->spike->m_collider->SetEnabled(false);
            p->spike->gameObject()->SetActive(false);
        }
}

// Plays `seconds` of game time, frame by frame, with `between` after each frame.
inline void Play(Application& app, double seconds, const std::function<void()>& between) {
    const long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) {
        app.Step();
        if (between) between();
    }
}

// Measures the frames of `state` (manual time: `between` runs untimed after each frame);
// fails the benchmark when the run left play meanwhile.
inline void MeasureFrames(benchmark::State& state, Application& app,
                          const std::function<void()>& between = {}) {
    const int loadsBefore = app.world().scenes().loadCount();
    long long allocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        MeasuredFrame(app);
        const auto t1 = std::chrono::steady_clock::now();
        allocs += allocations.load() - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        ++frames;
        if (between) between();
    }
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->gameIsStarted || gm->isGameOver || gm->fallInProgress ||
        app.world().scenes().loadCount() != loadsBefore)
        state.SkipWithError("the run did not stay in play while measured");
    state.counters["allocs_per_frame"] = double(allocs) / double(frames);
    state.counters["rss_MB"] = ResidentMB();
    state.counters["peak_rss_MB"] = PeakMB();
}

}  // namespace bench
