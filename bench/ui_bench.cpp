// The interface pass on a menu-sized tree: 360 elements (36 panels of 9 images, under one
// canvas), laid out and hit-tested once a frame with nothing changing, as during play.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_system.h"

namespace {

void BM_UiLayoutAndHitTest(benchmark::State& state) {
    rt::World w;
    rt::UiSystem& ui = rt::UiSystem::Get();
    ui.SetScreenSize(540, 960);
    rt::Canvas* canvas = rt::CreateCanvas(w, "canvas");
    int elements = 0;
    for (int p = 0; p < 36; ++p) {
        rt::RectTransform* panel = rt::CreateUiObject(w, "panel", canvas, {150, 80});
        panel->SetAnchoredPosition({float(p % 6) * 160 - 400, float(p / 6) * 90 - 250});
        panel->gameObject()->AddComponent<rt::Image>();
        ++elements;
        for (int i = 0; i < 9; ++i) {
            rt::RectTransform* item = rt::CreateUiObject(w, "item", panel, {14, 14});
            item->SetAnchoredPosition({float(i) * 15 - 60, 0});
            item->gameObject()->AddComponent<rt::Image>();
            ++elements;
        }
    }
    for (int i = 0; i < 3; ++i) ui.Layout();
    const long long before = bench::allocations.load();
    int hits = 0;
    for (auto _ : state) {
        ui.Layout();
        hits += ui.HitTest(270, 480);
    }
    benchmark::DoNotOptimize(hits);
    state.counters["elements"] = elements;
    state.counters["allocs_per_frame"] =
        double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// A balanced label's wrap width as the interface pass asks for it every frame: unchanged, it
// comes from the label's cache; the search itself runs only when the text changes.
void BM_BalancedWrapUnchanged(benchmark::State& state) {
    rt::Text t;
    t.fontSize = 60;
    t.balance = true;
    t.text = "Hold and drag to steer";
    const float box = rt::MeasureLabel(t, 0).x * 0.9f;
    float sum = rt::WrapWidth(t, 60, box);
    const long long before = bench::allocations.load();
    for (auto _ : state) sum += rt::WrapWidth(t, 60, box);
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_frame"] =
        double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_BalancedWrapUnchanged);

void BM_BalancedWrapSearch(benchmark::State& state) {
    rt::Text t;
    t.fontSize = 60;
    t.balance = true;
    const std::string texts[2] = {"Hold and drag to steer", "Maintiens et glisse pour diriger"};
    t.text = texts[0];
    const float box = rt::MeasureLabel(t, 0).x * 0.9f;
    float sum = 0;
    int i = 0;
    for (auto _ : state) {
        t.text = texts[++i & 1];  // a new text each time: the search runs
        sum += rt::WrapWidth(t, 60, box);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_BalancedWrapSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
