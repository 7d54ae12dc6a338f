// One runtime frame as the game loads it: 200 updating components, 1,000 running tweens and
// an event with 130 listeners raised once a frame. Heap allocations are counted through the
// global operator new and must stay at 0 per frame once play is steady.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"

namespace {

using namespace rt;

Event<int> g_ping;

// Trivial per-frame work; one of them raises the event.
class Ticker : public Component {
  public:
    RT_COMPONENT(Ticker)
    bool raises = false;
    float total = 0;

  protected:
    void Update() override {
        total += Time::deltaTime();
        if (raises) g_ping.Invoke(int(Time::frameCount()));
    }
};

class Listener : public Component {
  public:
    RT_COMPONENT(Listener)
    long long sum = 0;
    void OnPing(int frame) { sum += frame; }
};

class Animated : public Component {
  public:
    RT_COMPONENT(Animated)
    float value = 0;
    Vec3 offset{};
    Color color{};
};

constexpr Ease kEases[] = {Ease::Linear,  Ease::OutQuad,   Ease::InOutCubic, Ease::OutQuart,
                           Ease::InExpo,  Ease::OutBack,   Ease::InOutQuad,  Ease::InBack,
                           Ease::OutExpo, Ease::InOutBack, Ease::InCubic,    Ease::InOutQuart};

// Endless, so every tween is still running when the frames are measured.
void StartTweens(World& w, int count) {
    std::vector<SceneObject*> movers;
    std::vector<Animated*> fields;
    for (int i = 0; i < 100; ++i) {
        SceneObject* o = w.CreateObject("mover");
        movers.push_back(o);
        fields.push_back(o->AddComponent<Animated>());
    }
    for (int i = 0; i < count; ++i) {
        SceneObject* o = movers[size_t(i % 100)];
        Animated* a = fields[size_t(i % 100)];
        Transform* t = &o->transform();
        float d = 0.5f + float(i % 7) * 0.25f;
        Tween tw;
        switch (i % 8) {
            case 0:
                tw = DOMoveY(t, 3, d);
                break;
            case 1:
                tw = DOLocalMoveX(t, -2, d);
                break;
            case 2:
                tw = DOScale(t, 1.5f, d);
                break;
            case 3:
                tw = DORotate(t, {0, 360, 0}, d, RotateMode::FastBeyond360);
                break;
            case 4:
                tw = DOFloat(a, &a->value, 10, d);
                break;
            case 5:
                tw = DOVector(a, &a->offset, {1, 2, 3}, d);
                break;
            case 6:
                tw = DOColor(a, &a->color, Color(0, 0.5f, 1, 0.2f), d);
                break;
            default:
                tw = DOShakePosition(t, d, 0.3f);
                break;
        }
        tw.SetEase(kEases[i % 12])
            .SetLoops(-1, i % 3 == 0 ? LoopType::Yoyo : LoopType::Restart)
            .SetRealClock(i % 4 == 0)
            .SetSpeed(i % 5 == 0 ? 1.5f : 1.0f)
            .SetDelay(i % 9 == 0 ? 0.1f : 0.0f);
        if (i % 10 == 0) tw.OnUpdate([a] { a->value += 0.0f; });
    }
}

void BM_RuntimeFrame(benchmark::State& state) {
    const long long atSetup = bench::allocations.load();
    World w;
    for (int i = 0; i < 200; ++i) {
        auto* t = w.CreateObject("ticker")->AddComponent<Ticker>();
        t->raises = (i == 0);
    }
    for (int i = 0; i < 130; ++i) {
        auto* l = w.CreateObject("listener")->AddComponent<Listener>();
        g_ping.AddListener<&Listener::OnPing>(l);
    }
    StartTweens(w, 1000);
    // Warm up: starts run, delays pass, pools and lists reach their working size.
    for (int i = 0; i < 120; ++i) w.Step(1.0 / 60);

    // Proves the counter sees the runtime's allocations at all.
    state.counters["allocs_setup"] = double(bench::allocations.load() - atSetup);
    // Only the frame itself is counted, not the benchmark library's bookkeeping.
    long long frames = 0, allocs = 0;
    for (auto _ : state) {
        const long long before = bench::allocations.load(std::memory_order_relaxed);
        w.Step(1.0 / 60);
        allocs += bench::allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
    state.counters["tweens"] = double(TweenManager::Get().ActiveCount());
    state.counters["listeners"] = double(g_ping.ListenerCount());
    g_ping.RemoveAllListeners();
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
