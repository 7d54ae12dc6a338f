// The game's own sin/cos/exp2 against the C library's, over the angles and exponents the
// tween manager feeds them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/math/det_math.h"

namespace {

// The generator starts from a fixed seed, so the own and the libm variants of a benchmark run over
// the same 1,024 values and their times can be compared.
std::vector<float> Inputs(float lo, float hi) {
    std::vector<float> v(1024);
    uint32_t s = 12345;
    for (float& x : v) {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the quotient lies in
        // [0, 1). With lo = -30 and hi = 0, a quotient of 0.5 gives -15.
        x = lo + (hi - lo) * float(s >> 8) / 16777216.0f;
    }
    return v;
}

template <bool kOwn>
void BM_SinCos(benchmark::State& state) {
    const std::vector<float> in = Inputs(-float(state.range(0)), float(state.range(0)));
    for (auto _ : state) {
        float acc = 0;
        for (float x : in) {
            float s, c;
            // Chosen at compile time, so no branch is timed.
            if constexpr (kOwn) {
                rt::SinCos(x, s, c);
            } else {
                s = std::sin(x);
                c = std::cos(x);
            }
            acc += s + c;
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(in.size()));
}
// The argument is the half-width of the input range: 4 gives angles from -4 to 4.
BENCHMARK(BM_SinCos<true>)->Name("SinCos/own")->Arg(4)->Arg(10000);
BENCHMARK(BM_SinCos<false>)->Name("SinCos/libm")->Arg(4)->Arg(10000);

template <bool kOwn>
void BM_Exp2(benchmark::State& state) {
    const std::vector<float> in = Inputs(-30, 0);  // ease exponents: 2^(10 (t - 1))
    for (auto _ : state) {
        float acc = 0;
        for (float x : in) acc += kOwn ? rt::Exp2(x) : std::exp2(x);
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(in.size()));
}
BENCHMARK(BM_Exp2<true>)->Name("Exp2/own");
BENCHMARK(BM_Exp2<false>)->Name("Exp2/libm");

}  // namespace

BENCHMARK_MAIN();
