// The runtime against peers, in one run, with the ratios printed at the end:
//   tweens: the tween manager, a flat structure-of-arrays loop and libtweeny (1,000 looping
//           float tweens, one frame of 1/60 s per iteration);
//   events: rt::Event, boost::signals2 and a plain vector of std::function (130 listeners,
//           one raise per iteration);
//   physics: the broad phase against a brute-force loop over frames computed once.
// The peers are optional: without their headers those benchmarks and ratios are left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/runtime/event.h"
#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"

#if POGWARD_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif
#if POGWARD_HAVE_SIGNALS2
#include <boost/signals2.hpp>
#endif

namespace {

constexpr int kTweens = 1000;
constexpr int kListeners = 130;
constexpr float kFrame = 1.0f / 60;

// Tweens -------------------------------------------------------------------------------------

class Values : public rt::Component {
  public:
    RT_COMPONENT(Values)
    std::vector<float> v = std::vector<float>(kTweens, 0.0f);
};

// Each tween keeps writing through the address of one element of values->v, so that vector must
// keep its size while the tweens run. The endless loops keep all 1,000 tweens active however many
// frames the library asks for.
void BM_Tweens_Manager(benchmark::State& state) {
    rt::World w;
    auto* values = w.CreateObject("values")->AddComponent<Values>();
    for (int i = 0; i < kTweens; ++i)
        rt::DOFloat(values, &values->v[size_t(i)], 10, 1)
            .SetEase(rt::Ease::OutQuad)
            .SetLoops(-1, rt::LoopType::Restart);
    // These ten frames run before timing starts, so the work of starting the tweens is not
    // measured.
    for (int i = 0; i < 10; ++i) w.Step(kFrame);
    for (auto _ : state) w.Step(kFrame);
    benchmark::DoNotOptimize(values->v[7]);
}
BENCHMARK(BM_Tweens_Manager);

void BM_Tweens_FlatArrays(benchmark::State& state) {
    std::vector<float> from(kTweens, 0), to(kTweens, 10), elapsed(kTweens, 0), duration(kTweens, 1),
        out(kTweens, 0);
    for (auto _ : state) {
        for (size_t i = 0; i < size_t(kTweens); ++i) {
            float e = elapsed[i] + kFrame;
            // One subtraction is enough because a frame is far shorter than the duration of 1. The
            // remainder is kept: 0.99 + 0.0167 = 1.0067 wraps to 0.0067, so the loop does not
            // drift.
            if (e >= duration[i]) e -= duration[i];
            elapsed[i] = e;
            // The same OutQuad curve as the manager's tweens: at t = 0.5, u is 0.5, the eased
            // share is 1 - 0.25 = 0.75 and the output is 7.5.
            const float t = e / duration[i], u = 1 - t;
            out[i] = from[i] + (to[i] - from[i]) * (1 - u * u);
        }
        // A compiler barrier, so the stores of one frame are not merged with those of the next.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(out[7]);
}
BENCHMARK(BM_Tweens_FlatArrays);

#if POGWARD_HAVE_TWEENY
void BM_Tweens_Tweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(
            tweeny::from(0.0f).to(10.0f).during(1000).via(tweeny::easing::quadraticOut));
    std::vector<float> out(kTweens, 0);
    for (auto _ : state) {
        for (size_t i = 0; i < tweens.size(); ++i) {
            auto& t = tweens[i];
            // The integer overload of step advances by duration units, here 16 of 1000. A float
            // argument would be taken as a share of the whole tween instead.
            out[i] = t.step(int32_t(16));
            // Starts the next loop by hand. Progress reaches 1 on the 63rd step (63 x 16 = 1008),
            // and the surplus 8 units are dropped, unlike the remainder kept in the flat loop.
            if (t.progress() >= 1.0f) t.seek(0.0f);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(out[7]);
}
BENCHMARK(BM_Tweens_Tweeny);
#endif

// Events -------------------------------------------------------------------------------------

// Listeners are world objects, as in the game: the event checks each one is still alive.
struct Counter : rt::Object {
    long long sum = 0;
    void Add(int v) { sum += v; }
};

void BM_Events_RtEvent(benchmark::State& state) {
    // The event is given raw pointers, so each Counter is allocated on its own and stays put when
    // this vector grows. Declared before the event, the counters are also destroyed after it.
    std::vector<std::unique_ptr<Counter>> counters;
    rt::Event<int> ev;
    for (int i = 0; i < kListeners; ++i) {
        counters.push_back(std::make_unique<Counter>());
        ev.AddListener<&Counter::Add>(counters.back().get());
    }
    int n = 0;
    // The argument changes with each raise, so the sums depend on every call: three raises leave 1
    // + 2 + 3 = 6 in each counter.
    for (auto _ : state) ev.Invoke(++n);
    benchmark::DoNotOptimize(counters[0]->sum);
}
BENCHMARK(BM_Events_RtEvent);

void BM_Events_FunctionVector(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<std::function<void(int)>> ev;
    for (int i = 0; i < kListeners; ++i) {
        counters.push_back(std::make_unique<Counter>());
        // The lambda copies this pointer. Capturing the vector's element by reference instead
        // would dangle once push_back reallocates.
        Counter* c = counters.back().get();
        ev.emplace_back([c](int v) { c->Add(v); });
    }
    int n = 0;
    for (auto _ : state) {
        ++n;
        // A bare loop with no check that a listener is still alive, which makes it the baseline
        // for what the event's extra work costs.
        for (auto& f : ev) f(n);
    }
    benchmark::DoNotOptimize(counters[0]->sum);
}
BENCHMARK(BM_Events_FunctionVector);

#if POGWARD_HAVE_SIGNALS2
// The default signal is thread-safe and manages its connections, so its time includes locking that
// the plain vector does not have.
void BM_Events_Signals2(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> counters;
    boost::signals2::signal<void(int)> ev;
    for (int i = 0; i < kListeners; ++i) {
        counters.push_back(std::make_unique<Counter>());
        Counter* c = counters.back().get();
        ev.connect([c](int v) { c->Add(v); });
    }
    int n = 0;
    for (auto _ : state) ev(++n);
    benchmark::DoNotOptimize(counters[0]->sum);
}
BENCHMARK(BM_Events_Signals2);
#endif

// Physics ------------------------------------------------------------------------------------

// The road of physics_bench: 150 discs, each with a target, a spike and a diamond.
struct Road {
    rt::World world;
    // Non-owning pointers to components living in the world, in creation order. The brute-force
    // loops index this list in step with their frames, and its order decides ties.
    std::vector<rt::Collider*> colliders;
    Road() {
        for (int i = 0; i < 150; ++i) {
            rt::SceneObject* p = world.CreateObject("platform");
            // Platforms stand 5 apart in z while x cycles from -3 to 3: platform 10 is at x = 0, z
            // = 50. The queries keep x = 0, so they meet the platforms at varying offsets.
            p->transform().SetLocalPosition({float(i % 7) - 3, 0, 5.0f * i});
            p->transform().SetLocalScale({3.8f, 1, 3.8f});
            rt::SceneObject* top = world.CreateObject("top", p);
            top->layer = 8;
            auto* disc = top->AddComponent<rt::CylinderCollider>();
            disc->height = 0.2f;
            rt::SceneObject* target = world.CreateObject("target", p);
            target->layer = 12;
            target->transform().SetLocalPosition({0.1f, 0.15f, 0});
            rt::SceneObject* spike = world.CreateObject("spike", p);
            spike->layer = 9;
            rt::SceneObject* diamond = world.CreateObject("diamond", p);
            diamond->layer = 10;
            diamond->transform().SetLocalPosition({0, 1, 0});
            colliders.push_back(disc);
            colliders.push_back(target->AddComponent<rt::BoxCollider>());
            colliders.push_back(spike->AddComponent<rt::BoxCollider>());
            colliders.push_back(diamond->AddComponent<rt::SphereCollider>());
        }
    }
};
// 0x1100 sets bits 8 and 12, so the ray considers discs, targets and spikes but no diamonds: 450
// of the 600 colliders.
constexpr uint32_t kRayMask = (1u << 9) | 0x1100u;
// Spikes and diamonds only, 300 of the 600 colliders.
constexpr uint32_t kOverlapMask = (1u << 9) | (1u << 10);

void BM_Physics_RayBroadPhase(benchmark::State& state) {
    // The query takes no world argument, so the road has to exist before the loop and outlive it.
    Road road;
    rt::RaycastHit hit;
    int z = 0;
    for (auto _ : state) {
        // Each iteration drops a ray at the next platform's z and returns to the first after 150,
        // so the time averages over the whole road.
        bool found =
            rt::Physics::Raycast({0, 1.5f, 5.0f * (z++ % 150)}, {0, -1, 0}, hit, 10, kRayMask);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Physics_RayBroadPhase);

void BM_Physics_RayBruteForce(benchmark::State& state) {
    Road road;
    // World frames are computed once, outside the timing, which is valid only because nothing
    // moves afterwards. The brute-force time therefore leaves out the cost of keeping frames up to
    // date.
    std::vector<rt::ShapeFrame> frames;
    for (auto* c : road.colliders) frames.push_back(c->WorldFrame());
    int z = 0;
    for (auto _ : state) {
        const rt::Vec3 origin{0, 1.5f, 5.0f * (z++ % 150)};
        // Starts at the ray's length, the same limit of 10 that the broad-phase query is given.
        float best = 10;
        rt::Collider* found = nullptr;
        for (size_t i = 0; i < frames.size(); ++i) {
            rt::Collider* c = road.colliders[i];
            if (!(rt::LayerBit(c->layer()) & kRayMask)) continue;
            rt::Vec3 n;
            float t = c->RayEntry(frames[i], origin, {0, -1, 0}, n);
            // A negative entry is rejected, and a hit at exactly 10 still counts while nothing is
            // found. On a tie the earlier collider stays: after a hit at 0.5, a second one at 0.5
            // changes nothing.
            if (t >= 0 && t <= best && !(found && t == best)) best = t, found = c;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Physics_RayBruteForce);

void BM_Physics_OverlapBroadPhase(benchmark::State& state) {
    Road road;
    // Room for a single result, matching the one collider the brute-force loop keeps.
    rt::Collider* hits[1];
    int z = 0;
    for (auto _ : state) {
        int n = rt::Physics::OverlapSphereNonAlloc({0, 1, 5.0f * (z++ % 150)}, 0.6f, hits,
                                                   kOverlapMask);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Physics_OverlapBroadPhase);

void BM_Physics_OverlapBruteForce(benchmark::State& state) {
    Road road;
    std::vector<rt::ShapeFrame> frames;
    for (auto* c : road.colliders) frames.push_back(c->WorldFrame());
    int z = 0;
    for (auto _ : state) {
        const rt::Vec3 centre{0, 1, 5.0f * (z++ % 150)};
        rt::Collider* nearest = nullptr;
        // Starts at the sphere's radius, so a collider exactly 0.6 away still counts. The tie rule
        // is that of the ray loop: the first of two equal distances wins.
        float best = 0.6f;
        for (size_t i = 0; i < frames.size(); ++i) {
            rt::Collider* c = road.colliders[i];
            if (!(rt::LayerBit(c->layer()) & kOverlapMask)) continue;
            float d = c->DistanceTo(frames[i], centre);
            if (d <= best && !(nearest && d == best)) best = d, nearest = c;
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(BM_Physics_OverlapBruteForce);

// Ratios -------------------------------------------------------------------------------------

// Keeps each benchmark's time per iteration (the median when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keyed by the bare function name, without suffixes such as the repetition count, so the
    // lookups in main work whatever flags are given.
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            std::string name = r.run_name.function_name;
            // Mean, deviation and other aggregates are skipped. A plain run is stored only if the
            // name has no entry yet, while a median always overwrites: repetitions of 5, 7 and 6
            // store 5 first, then the median 6.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            if (r.run_type == Run::RT_Aggregate || !times.count(name))
                times[name] = r.GetAdjustedCPUTime();
        }
    }
    // Divides a's time by b's, so 5000 against 2000 prints 2.50. A benchmark that was filtered out
    // or not built has no entry and gives "(not measured)", as does a divisor that is not
    // positive.
    void Ratio(const char* what, const char* a, const char* b) const {
        auto ia = times.find(a), ib = times.find(b);
        if (ia == times.end() || ib == times.end() || ib->second <= 0) {
            std::printf("  %-48s (not measured)\n", what);
            return;
        }
        std::printf("  %-48s %6.2f\n", what, ia->second / ib->second);
    }
};

}  // namespace

// Written out instead of using BENCHMARK_MAIN because the reporter's stored times are needed after
// the run. Initialize removes the flags it knows from argv, so anything left over is reported and
// ends the program with 1.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (time per iteration, lower means the first is faster):\n");
    // The names must match the registered functions letter for letter. After a rename the program
    // still compiles, but the line prints "(not measured)".
    reporter.Ratio("tween manager / flat arrays", "BM_Tweens_Manager", "BM_Tweens_FlatArrays");
    reporter.Ratio("tween manager / libtweeny", "BM_Tweens_Manager", "BM_Tweens_Tweeny");
    reporter.Ratio("rt::Event / boost::signals2", "BM_Events_RtEvent", "BM_Events_Signals2");
    reporter.Ratio("rt::Event / vector of std::function", "BM_Events_RtEvent",
                   "BM_Events_FunctionVector");
    reporter.Ratio("ray: broad phase / brute force", "BM_Physics_RayBroadPhase",
                   "BM_Physics_RayBruteForce");
    reporter.Ratio("overlap: broad phase / brute force", "BM_Physics_OverlapBroadPhase",
                   "BM_Physics_OverlapBruteForce");
    benchmark::Shutdown();
    return 0;
}
