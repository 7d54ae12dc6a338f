// The frame that opens the challenge screen for the first time (its 80 cards are made then)
// and a later open, against a steady frame of the title screen, rendered offscreen at
// 540x960. Each iteration starts a fresh game, so every first open is a real one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/application.h"
#include "challenges/challenge.h"
#include "platform/render/renderer.h"
#include "platform/services/log.h"
#include "platform/window/window.h"

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_ChallengeOpen(benchmark::State& state) {
    setenv("LP_NUM_THREADS", "2", 0);
    rt::log::SetQuiet(true);
    rt::Window win;
    rt::WindowOptions o;
    o.offscreen = true;
    if (!win.Open(o)) {
        state.SkipWithError("no GL ES context");
        return;
    }
    std::vector<double> steady, first, again;
    // The open itself (where the cards are made) counts with the frame it shows in.
    auto frame = [&](Application& app, bool open = false) {
        auto t0 = std::chrono::steady_clock::now();
        if (open) Challenge::instance->OpenChallenge(true);
        app.Step();
        win.Present();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    };
    for (auto _ : state) {
        AppConfig cfg;
        cfg.device.screenWidth = o.width;
        cfg.device.screenHeight = o.height;
        Application app(cfg);
        rt::Renderer renderer(app.world());
        if (!renderer.ok()) {
            state.SkipWithError("renderer did not start");
            return;
        }
        app.StepUntil([] { return Challenge::instance; }, 60 * 30);
        app.StepSeconds(2);
        for (int i = 0; i < 30; ++i) steady.push_back(frame(app));
        first.push_back(frame(app, true));
        app.StepSeconds(1);
        Challenge::instance->OpenChallenge(false);
        app.StepSeconds(1);
        again.push_back(frame(app, true));
    }
    state.counters["steady_ms"] = Median(steady);
    state.counters["first_open_ms"] = Median(first);
    state.counters["later_open_ms"] = Median(again);
}
BENCHMARK(BM_ChallengeOpen)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
