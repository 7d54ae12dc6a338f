// The game scene rendered offscreen at 540x960 with the shop open on its first page of 16
// turning character previews (drawn in turns into tiles of a shared atlas), against the
// same shop with its previews left undrawn and the title screen alone. Reports the median
// frame time, the process's processor time per frame over all threads (less sensitive to a
// busy machine than the wall clock), interface batches, previews seen and drawn per frame,
// and the allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "app/application.h"
#include "economy/store_manager.h"
#include "platform/render/draw2d_batch.h"
#include "platform/render/renderer.h"
#include "platform/services/log.h"
#include "platform/ui/model_preview.h"
#include "platform/window/window.h"

namespace {

void BM_ShopOpen(benchmark::State& state) {
    setenv("LP_NUM_THREADS", "2", 0);
    rt::log::SetQuiet(true);
    rt::Window win;
    rt::WindowOptions o;
    o.offscreen = true;
    if (!win.Open(o)) {
        state.SkipWithError("no GL ES context");
        return;
    }
    std::vector<double> ms;
    ms.reserve(8192);
    size_t previews = 0;
    {
        AppConfig cfg;
        cfg.device.screenWidth = o.width;
        cfg.device.screenHeight = o.height;
        Application app(cfg);
        rt::Renderer renderer(app.world());
        if (!renderer.ok()) {
            state.SkipWithError("renderer did not start");
            return;
        }
        // Argument 0 leaves the previews undrawn, to see what they cost.
        if (state.range(0)) renderer.SetPreviews(&rt::ModelPreview::Views());
        app.StepUntil([] { return StoreManager::instance; }, 60 * 30);
        app.StepSeconds(2);
        // Argument 2: the title screen alone, the shop closed.
        if (state.range(0) != 2) StoreManager::instance->OpenShop();
        app.StepSeconds(1);  // the fade, shader variants, targets made
        // Previews that drew at least once in the measured frames: the ones seen.
        std::vector<char> seen(rt::ModelPreview::Views().size(), 0);
        const long long before = bench::allocations.load();
        timespec c0;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        size_t batches = 0, drawn = 0;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            app.Step();
            win.Present();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
            batches += rt::draw2d::batch::Batches().size();
            const auto& views = rt::ModelPreview::Views();
            for (size_t i = 0; i < views.size() && i < seen.size(); ++i) {
                drawn += views[i]->visible;
                seen[i] |= char(views[i]->visible);
            }
        }
        timespec c1;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        // Read before the counters below are stored (storing one allocates).
        const long long allocs = bench::allocations.load() - before;
        const double n = double(std::max<size_t>(ms.size(), 1));
        state.counters["cpu_ms"] =
            (double(c1.tv_sec - c0.tv_sec) * 1e3 + double(c1.tv_nsec - c0.tv_nsec) / 1e6) / n;
        state.counters["ui_batches"] = double(batches) / n;
        state.counters["previews_drawn"] = double(drawn) / n;
        previews = size_t(std::count(seen.begin(), seen.end(), 1));
        state.counters["allocs_per_frame"] = double(allocs) / n;
    }
    state.counters["previews_shown"] = double(previews);
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
        state.counters["max_ms"] = ms.back();
    }
}
BENCHMARK(BM_ShopOpen)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
