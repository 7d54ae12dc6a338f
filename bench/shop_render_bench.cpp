// The game scene rendered offscreen at 540x960 with the shop open on its first page: the
// title road behind it and a page of turning character previews, each drawn into its own
// pooled render target every frame. Reports the median frame time and the allocations a
// steady frame makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "app/application.h"
#include "economy/store_manager.h"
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
        for (const rt::PreviewView* v : rt::ModelPreview::Views()) previews += v->visible;
        const long long before = bench::allocations.load();
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            app.Step();
            win.Present();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        state.counters["allocs_per_frame"] =
            double(bench::allocations.load() - before) / double(std::max<size_t>(ms.size(), 1));
    }
    state.counters["previews_drawn"] = double(previews);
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
