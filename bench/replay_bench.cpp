// What recording a replay costs: one game frame of an autoplayed endless level with the input
// tape recording (compare BM_GameFrame in game_frame_bench), the tape's memory per minute of
// play, and writing a kept replay's text at a run's end. And the ghost of the best run: the
// same frame with the ghost following a ten-minute path, against the ghost off.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/application.h"
#include "app/autoplay.h"
#include "app/replay_file.h"
#include "gameplay/game_manager.h"
#include "gameplay/ghost.h"
#include "platform/input/input.h"
#include "platform/input/input_tape.h"
#include "platform/services/log.h"

namespace {

[[gnu::noinline]] void MeasuredFrame(Application& app) {
    app.Step();
}

struct RecordedGame {
    AppConfig cfg;
    std::unique_ptr<Application> app;
    Replay replay;

    RecordedGame() {
        rt::log::SetQuiet(true);
        cfg.setPrefs.push_back({"ENDLESS_LEVEL", 8});
        cfg.seed = 2;  // a level the built-in player plays to its end (see game_frame_bench)
        app = std::make_unique<Application>(cfg);
        replay.prefs = app->startPrefs();
        replay.tape = std::make_shared<rt::InputTape>(app->step());
        auto& in = app->world().Extension<rt::Input>();
        in.SetRecorder(replay.tape.get());
        in.AddSource(std::make_unique<Autoplayer>(AutoplayMode::Perfect, ContinueChoice::Decline,
                                                  cfg.seed, 540, 960));
        app->StepUntil([] { return GameManager::instance && GameManager::instance->gameIsStarted; },
                       1800);
        app->StepSeconds(5);
    }
    ~RecordedGame() { app->world().Extension<rt::Input>().SetRecorder(nullptr); }
};

void BM_GameFrameRecording(benchmark::State& state) {
    RecordedGame g;
    const long long before = bench::allocations.load();
    const size_t eventsBefore = g.replay.tape->events().size();
    long long frames = 0;
    for (auto _ : state) {
        MeasuredFrame(*g.app);
        ++frames;
    }
    const double minutes = double(frames) / 60 / 60;
    const double events = double(g.replay.tape->events().size() - eventsBefore);
    state.counters["allocs_per_frame"] =
        double(bench::allocations.load() - before) / double(frames);
    state.counters["tape_kib_per_min"] = events * sizeof(rt::TapeEvent) / 1024 / minutes;
    state.counters["file_kib_per_min"] =
        double(EncodeReplay(g.replay).size()) / 1024 / (double(g.replay.tape->frames()) / 60 / 60);
}
BENCHMARK(BM_GameFrameRecording)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// A kept replay written at a run's end: the session so far as text.
void BM_EncodeTwoMinuteSession(benchmark::State& state) {
    RecordedGame g;
    g.app->StepSeconds(115);  // about two minutes of input, runs restarting as they end
    for (auto _ : state) benchmark::DoNotOptimize(EncodeReplay(g.replay));
    state.counters["bytes"] = double(EncodeReplay(g.replay).size());
}
BENCHMARK(BM_EncodeTwoMinuteSession)->Unit(benchmark::kMicrosecond);

void GhostFrame(benchmark::State& state, bool on) {
    std::vector<GhostSample> path;
    for (size_t i = 0; i < GhostRecorder::kCapacity; ++i)
        path.push_back({i * GhostRecorder::kInterval, {0, 1, float(i)}});
    GhostBall::source = [&path](int) { return path; };
    rt::log::SetQuiet(true);
    AppConfig cfg;
    cfg.setPrefs.push_back({"ENDLESS_LEVEL", 8});
    cfg.setPrefs.push_back({"ButtonGhost", on ? 1 : 0});
    cfg.seed = 2;
    Application app(cfg);
    app.world().Extension<rt::Input>().AddSource(std::make_unique<Autoplayer>(
        AutoplayMode::Perfect, ContinueChoice::Decline, cfg.seed, 540, 960));
    app.StepUntil([] { return GameManager::instance && GameManager::instance->gameIsStarted; },
                  1800);
    app.StepSeconds(5);
    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        MeasuredFrame(app);
        ++frames;
    }
    auto* ghost = app.world().FindObjectOfType<GhostBall>();
    if (on != (ghost && ghost->look && ghost->look->activeSelf()))
        state.SkipWithError("the ghost was not as asked while measured");
    state.counters["allocs_per_frame"] =
        double(bench::allocations.load() - before) / double(frames);
    // Held whether the ghost shows or not: the recorder's samples of this run.
    state.counters["recorder_kib"] = double(GhostRecorder::kCapacity * sizeof(GhostSample)) / 1024;
    state.counters["ghost_path_kib"] = on ? double(path.size() * sizeof(GhostSample)) / 1024 : 0;
    GhostBall::source = nullptr;
}
void BM_GameFrameGhostOff(benchmark::State& state) {
    GhostFrame(state, false);
}
BENCHMARK(BM_GameFrameGhostOff)->Iterations(1200)->Unit(benchmark::kMicrosecond);
void BM_GameFrameGhostOn(benchmark::State& state) {
    GhostFrame(state, true);
}
BENCHMARK(BM_GameFrameGhostOn)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
