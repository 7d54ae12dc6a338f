// A long endless run at level 10000 (a road of 100,020 platforms), measured after 30, 60, 210
// and 600 s of play: a frame deep into the run must cost what an early one does, allocate
// nothing, and the memory must stay where it was after a minute. Spikes are taken off the road
// so the built-in player lasts ten minutes; the time is that of the frames alone.
#include "play_bench.h"

namespace {

void BM_LongRun(benchmark::State& state) {
    AppConfig cfg;
    cfg.setPrefs.push_back({"ENDLESS_LEVEL", 10000});
    cfg.seed = 3;  // one whose run the built-in player keeps going for ten minutes
    auto app = bench::StartPlaying(cfg);
    const int loads = app->world().scenes().loadCount();
    bench::Play(*app, double(state.range(0)), bench::TakeSpikesOff);
    if (app->world().scenes().loadCount() != loads) {
        state.SkipWithError("the run ended before it was measured");
        for (auto _ : state) {
        }
        return;
    }
    bench::MeasureFrames(state, *app, bench::TakeSpikesOff);
    if (GameManager* gm = GameManager::instance)
        state.counters["bounces"] = double(gm->bounceCount);
}
BENCHMARK(BM_LongRun)
    ->ArgName("played_s")
    ->Arg(30)
    ->Arg(60)
    ->Arg(210)
    ->Arg(600)
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
