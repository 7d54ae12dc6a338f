// A steady race with 16 bots, headless: every bot placed and hopping beside the ball. A race
// frame must allocate nothing, as an endless one does.
#include "play_bench.h"
#include "race/race_field.h"

namespace {

void BM_RaceFrame(benchmark::State& state) {
    AppConfig cfg;
    cfg.setPrefs.push_back({"IS_RACE_MODE", 1});
    // Race levels of their own (not all at level 1): 1.5 x 10 + 1 = 16 bots, 120 platforms.
    cfg.flags.push_back({"FORCE_LEVELS", false});
    cfg.setPrefs.push_back({"RACE_LEVEL", 10});
    // A player who has gained a diamond before: the first one ever stores a new key.
    cfg.setPrefs.push_back({"_DIAMOND", 10});
    cfg.seed = 2;
    auto app = bench::StartPlaying(cfg);
    app->StepSeconds(5);  // every bot placed, pools and tweens in their steady sizes
    bench::MeasureFrames(state, *app);
    state.counters["racers"] = RaceField::instance ? double(RaceField::instance->numOfRacer) : 0;
}
BENCHMARK(BM_RaceFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
