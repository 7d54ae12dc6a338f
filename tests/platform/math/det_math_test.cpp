/*
 * Checks the float math functions in three ways. Dense sweeps compare them with the C library's
 * double results and allow an error of two units in the last place. A table of zeros, infinities,
 * NaNs and exact values must match to the sign of a zero. Hashes over fixed sweeps must equal
 * stored constants, so that a machine giving other bits is noticed. Small helpers decide what
 * counts as equal in each case, and each of them treats NaN on its own, because NaN never compares
 * equal to itself.
 */
#include "platform/math/det_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Distance from the exact value (a double from the C library) in units in the last place of
// the float result.
double UlpError(float got, double exact) {
    // Rounding the exact value to float first shows whether the right answer is infinity: an exact
    // 1e39 does not fit, so only an infinite result is correct there.
    const float rounded = float(exact);
    // The 1e9 stands for a result of the wrong kind and is far above the limit of 2, so one such
    // point fails the whole sweep.
    if (std::isnan(exact)) return std::isnan(got) ? 0 : 1e9;
    if (std::isinf(rounded)) return got == rounded ? 0 : 1e9;
    int e;
    // frexp puts the value between 2^(e-1) and 2^e, where floats with their 24 significant bits
    // lie 2^(e-24) apart. For 1.5, e is 1 and the unit is 2^-23. Subnormals are evenly spaced, so
    // the unit never goes below 2^-149.
    std::frexp(std::fabs(exact), &e);
    const double ulp = std::ldexp(1.0, std::max(e - 24, -149));
    const double d = std::fabs(double(got) - exact) / ulp;
    // A NaN result for a finite exact value makes d NaN, and since comparisons with NaN are false,
    // the caller's search for the worst error would pass over it.
    return std::isnan(d) ? 1e9 : d;
}

// One function, its reference in double, and the range to sweep.
struct Sweep1 {
    const char* name;
    std::function<float(float)> f;
    std::function<double(double)> exact;
    double lo, hi;
};

// SinCos returns through references; these two wrappers give each half the one-argument form that
// a sweep row needs.
float SinOfSinCos(float x) {
    float s, c;
    rt::SinCos(x, s, c);
    return s;
}
float CosOfSinCos(float x) {
    float s, c;
    rt::SinCos(x, s, c);
    return c;
}

// std::sin and std::cos are overloaded, so their bare names cannot initialise a std::function; the
// wrappers pick the double version.
double SinD(double x) {
    return std::sin(x);
}
double CosD(double x) {
    return std::cos(x);
}

TEST(DetMath, OneArgumentFunctionsAreWithinTwoUlpOverDenseSweeps) {
    // Most functions appear with several ranges because the number of points is fixed: from -4 to
    // 4 they lie about 0.00003 apart, but from -3e38 to 3e38 about 2e33.
    const Sweep1 rows[] = {
        {"Sin", rt::Sin, SinD, -4, 4},
        {"Sin", rt::Sin, SinD, -1e-3, 1e-3},
        {"Sin", rt::Sin, SinD, -1e4, 1e4},
        {"Sin", rt::Sin, SinD, -2e5, 2e5},
        {"Sin", rt::Sin, SinD, -3e38, 3e38},  // the exact reduction of huge angles
        {"Cos", rt::Cos, CosD, -4, 4},
        {"Cos", rt::Cos, CosD, -1e4, 1e4},
        {"Cos", rt::Cos, CosD, -2e5, 2e5},
        {"Cos", rt::Cos, CosD, 1e6, 1e9},
        {"SinCos.sin", SinOfSinCos, SinD, -1e4, 1e4},
        {"SinCos.cos", CosOfSinCos, CosD, -1e4, 1e4},
        {"SinCos.sin", SinOfSinCos, SinD, -3e38, 3e38},
        {"Tan", rt::Tan, [](double x) { return std::tan(x); }, -4, 4},
        {"Tan", rt::Tan, [](double x) { return std::tan(x); }, -1e5, 1e5},
        {"Asin", rt::Asin, [](double x) { return std::asin(x); }, -1, 1},
        {"Acos", rt::Acos, [](double x) { return std::acos(x); }, -1, 1},
        {"Atan", rt::Atan, [](double x) { return std::atan(x); }, -4, 4},
        {"Atan", rt::Atan, [](double x) { return std::atan(x); }, -1e7, 1e7},
        {"Exp2", rt::Exp2, [](double x) { return std::exp2(x); }, -1, 1},
        {"Exp2", rt::Exp2, [](double x) { return std::exp2(x); }, -160, 130},  // to 0 and inf
        {"Exp", rt::Exp, [](double x) { return std::exp(x); }, -1, 1},
        {"Exp", rt::Exp, [](double x) { return std::exp(x); }, -110, 95},
        {"Log", rt::Log, [](double x) { return std::log(x); }, 0.5, 2},
        {"Log", rt::Log, [](double x) { return std::log(x); }, 0, 1e-37},  // subnormals
        {"Log", rt::Log, [](double x) { return std::log(x); }, 0, 3e38},
    };
    constexpr int kPoints = 300000;
    for (const Sweep1& row : rows) {
        double worst = 0;
        float worstAt = 0;
        for (int i = 0; i <= kPoints; ++i) {
            // The argument is narrowed to float before either function sees it. Otherwise the
            // rounding of the argument would be counted as an error of the function.
            const float x = float(row.lo + (row.hi - row.lo) * (double(i) / kPoints));
            const double err = UlpError(row.f(x), row.exact(x));
            // Only the worst point is kept, so a bad row gives one failure with its argument
            // instead of thousands.
            if (err > worst) worst = err, worstAt = x;
        }
        EXPECT_LE(worst, 2.0) << row.name << " over [" << row.lo << ", " << row.hi << "], worst at "
                              << worstAt;
    }
}

TEST(DetMath, Atan2AndPowAreWithinTwoUlpOverDenseSweeps) {
    constexpr int kPoints = 60000;
    double worst = 0;
    // Each value is used as the first and as the second argument, against a sweep that passes
    // through exactly 0 at its middle point, so the axes are covered as well as the quadrants.
    for (float y : {-7.5f, -1.0f, -0.0f, 1e-20f, 0.3f, 2.0f, 1e5f}) {
        for (int i = 0; i <= kPoints; ++i) {
            const float x = float(-10 + 20 * (double(i) / kPoints));
            worst = std::max(worst, UlpError(rt::Atan2(y, x), std::atan2(double(y), double(x))));
            worst = std::max(worst, UlpError(rt::Atan2(x, y), std::atan2(double(x), double(y))));
        }
    }
    EXPECT_LE(worst, 2.0) << "Atan2";
    worst = 0;
    // The sweep begins at base 0, where the negative exponents must give infinity.
    for (float y : {-3.0f, -0.5f, 0.25f, 0.5f, 2.0f, 3.3f, 17.0f, 100.0f}) {
        for (int i = 0; i <= kPoints; ++i) {
            const float x = float(10 * (double(i) / kPoints));
            worst = std::max(worst, UlpError(rt::Pow(x, y), std::pow(double(x), double(y))));
        }
    }
    // Bases near 1 stay finite over the whole exponent range, as 1.01 to the 200th is only about
    // 7.3, while 1000 runs into both infinity and zero.
    for (float x : {1e-3f, 0.5f, 0.98f, 1.01f, 2.0f, 7.5f, 1000.0f}) {
        for (int i = 0; i <= kPoints; ++i) {
            const float y = float(-200 + 400 * (double(i) / kPoints));  // through both limits
            worst = std::max(worst, UlpError(rt::Pow(x, y), std::pow(double(x), double(y))));
        }
    }
    for (int i = 0; i <= kPoints; ++i) {  // negative bases with integer exponents
        // The first point is -0 and the rest are below zero. An odd exponent has to keep the sign
        // and an even one has to drop it.
        const float x = float(-50 * (double(i) / kPoints));
        worst = std::max(worst, UlpError(rt::Pow(x, 3.0f), std::pow(double(x), 3.0)));
        worst = std::max(worst, UlpError(rt::Pow(x, -2.0f), std::pow(double(x), -2.0)));
    }
    EXPECT_LE(worst, 2.0) << "Pow";
}

// Rotations built from SinCos (tweens) and from Sin and Cos (Quat::Euler) must agree exactly.
TEST(DetMath, SinCosGivesTheBitsOfSinAndCos) {
    // Differences are counted and checked once at the end, as there are more than a million
    // comparisons.
    int mismatches = 0;
    for (int i = 0; i <= 200000; ++i) {
        for (double range : {8.0, 3e5, 3e38}) {
            const float x = float(-range + 2 * range * (double(i) / 200000));
            float s, c;
            rt::SinCos(x, s, c);
            // Comparing bits tells 0 from -0, which == would not, and each comparison adds 0 or 1
            // to the count.
            mismatches += rt::BitCast<uint32_t>(s) != rt::BitCast<uint32_t>(rt::Sin(x));
            mismatches += rt::BitCast<uint32_t>(c) != rt::BitCast<uint32_t>(rt::Cos(x));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Same value, and the same sign when it is a zero; any NaN matches any NaN.
bool Same(float a, float b) {
    // NaN has to be settled first, since a == b is false for two NaNs.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // 0 == -0 is true, so the sign needs a check of its own.
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(DetMath, SpecialCasesAreExact) {
    // Nine significant digits are enough to name one particular float, which matters because the
    // table compares without tolerance.
    constexpr float kPi = 3.14159265f, kPio2 = 1.57079633f;
    float s, c;
    // Filled in before the table, whose rows read s and c while it is being built.
    rt::SinCos(-0.0f, s, c);
    struct Case {
        const char* what;
        float got, want;
    } cases[] = {
        {"Sin(0)", rt::Sin(0.0f), 0.0f},
        {"Sin(-0)", rt::Sin(-0.0f), -0.0f},
        {"SinCos(-0).sin", s, -0.0f},
        {"SinCos(-0).cos", c, 1.0f},
        {"Cos(0)", rt::Cos(0.0f), 1.0f},
        {"Tan(-0)", rt::Tan(-0.0f), -0.0f},
        {"Sin(inf)", rt::Sin(kInf), kNaN},
        {"Cos(-inf)", rt::Cos(-kInf), kNaN},
        {"Sin(NaN)", rt::Sin(kNaN), kNaN},
        {"Exp2(0)", rt::Exp2(0.0f), 1.0f},
        {"Exp2(10)", rt::Exp2(10.0f), 1024.0f},
        {"Exp2(-149)", rt::Exp2(-149.0f), 0x1p-149f},
        {"Exp2(127)", rt::Exp2(127.0f), 0x1p127f},
        {"Exp2(128)", rt::Exp2(128.0f), kInf},
        {"Exp2(-150)", rt::Exp2(-150.0f), 0.0f},
        {"Exp2(inf)", rt::Exp2(kInf), kInf},
        {"Exp2(-inf)", rt::Exp2(-kInf), 0.0f},
        {"Exp2(NaN)", rt::Exp2(kNaN), kNaN},
        {"Exp(0)", rt::Exp(0.0f), 1.0f},
        {"Exp(89)", rt::Exp(89.0f), kInf},
        {"Exp(-104)", rt::Exp(-104.0f), 0.0f},
        {"Exp(NaN)", rt::Exp(kNaN), kNaN},
        {"Log(1)", rt::Log(1.0f), 0.0f},
        {"Log(0)", rt::Log(0.0f), -kInf},
        {"Log(-0)", rt::Log(-0.0f), -kInf},
        {"Log(-1)", rt::Log(-1.0f), kNaN},
        {"Log(inf)", rt::Log(kInf), kInf},
        {"Log(NaN)", rt::Log(kNaN), kNaN},
        {"Asin(-0)", rt::Asin(-0.0f), -0.0f},
        {"Asin(1)", rt::Asin(1.0f), kPio2},
        {"Asin(1.5)", rt::Asin(1.5f), kNaN},
        {"Acos(1)", rt::Acos(1.0f), 0.0f},
        {"Acos(-1)", rt::Acos(-1.0f), kPi},
        {"Acos(0)", rt::Acos(0.0f), kPio2},
        {"Acos(NaN)", rt::Acos(kNaN), kNaN},
        {"Atan(-0)", rt::Atan(-0.0f), -0.0f},
        {"Atan(inf)", rt::Atan(kInf), kPio2},
        {"Atan(-inf)", rt::Atan(-kInf), -kPio2},
        {"Atan2(0,0)", rt::Atan2(0.0f, 0.0f), 0.0f},
        {"Atan2(-0,0)", rt::Atan2(-0.0f, 0.0f), -0.0f},
        {"Atan2(0,-0)", rt::Atan2(0.0f, -0.0f), kPi},
        {"Atan2(-0,-0)", rt::Atan2(-0.0f, -0.0f), -kPi},
        {"Atan2(-0,-1)", rt::Atan2(-0.0f, -1.0f), -kPi},
        {"Atan2(1,-0)", rt::Atan2(1.0f, -0.0f), kPio2},
        {"Atan2(-1,0)", rt::Atan2(-1.0f, 0.0f), -kPio2},
        {"Atan2(1,1)", rt::Atan2(1.0f, 1.0f), 0.785398163f},
        {"Atan2(-1,-1)", rt::Atan2(-1.0f, -1.0f), -2.35619449f},
        {"Atan2(inf,inf)", rt::Atan2(kInf, kInf), 0.785398163f},
        {"Atan2(inf,-inf)", rt::Atan2(kInf, -kInf), 2.35619449f},
        {"Atan2(-3,inf)", rt::Atan2(-3.0f, kInf), -0.0f},
        {"Atan2(3,-inf)", rt::Atan2(3.0f, -kInf), kPi},
        {"Atan2(NaN,1)", rt::Atan2(kNaN, 1.0f), kNaN},
        {"Pow(NaN,0)", rt::Pow(kNaN, 0.0f), 1.0f},
        {"Pow(1,NaN)", rt::Pow(1.0f, kNaN), 1.0f},
        {"Pow(2,NaN)", rt::Pow(2.0f, kNaN), kNaN},
        {"Pow(0.37,1)", rt::Pow(0.37f, 1.0f), 0.37f},
        {"Pow(-5.5,1)", rt::Pow(-5.5f, 1.0f), -5.5f},
        {"Pow(2,10)", rt::Pow(2.0f, 10.0f), 1024.0f},
        {"Pow(9,0.5)", rt::Pow(9.0f, 0.5f), 3.0f},
        {"Pow(-2,3)", rt::Pow(-2.0f, 3.0f), -8.0f},
        {"Pow(-2,-2)", rt::Pow(-2.0f, -2.0f), 0.25f},
        {"Pow(-2,0.5)", rt::Pow(-2.0f, 0.5f), kNaN},
        {"Pow(-1,inf)", rt::Pow(-1.0f, kInf), 1.0f},
        {"Pow(0,3)", rt::Pow(0.0f, 3.0f), 0.0f},
        {"Pow(-0,3)", rt::Pow(-0.0f, 3.0f), -0.0f},
        {"Pow(-0,2)", rt::Pow(-0.0f, 2.0f), 0.0f},
        {"Pow(-0,-3)", rt::Pow(-0.0f, -3.0f), -kInf},
        {"Pow(0,-0.5)", rt::Pow(0.0f, -0.5f), kInf},
        {"Pow(-0,0.5)", rt::Pow(-0.0f, 0.5f), 0.0f},
        {"Pow(0.5,inf)", rt::Pow(0.5f, kInf), 0.0f},
        {"Pow(0.5,-inf)", rt::Pow(0.5f, -kInf), kInf},
        {"Pow(3,-inf)", rt::Pow(3.0f, -kInf), 0.0f},
        {"Pow(inf,-2)", rt::Pow(kInf, -2.0f), 0.0f},
        {"Pow(-inf,3)", rt::Pow(-kInf, 3.0f), -kInf},
        {"Pow(-inf,-3)", rt::Pow(-kInf, -3.0f), -0.0f},
        {"Pow(-inf,0.5)", rt::Pow(-kInf, 0.5f), kInf},
        {"Pow(10,39)", rt::Pow(10.0f, 39.0f), kInf},
        {"Pow(10,-46)", rt::Pow(10.0f, -46.0f), 0.0f},
        {"Pow(1e-30,2)", rt::Pow(1e-30f, 2.0f), 0.0f},
    };
    for (const Case& k : cases)
        EXPECT_TRUE(Same(k.got, k.want)) << k.what << " = " << k.got << ", want " << k.want;
    // From the smallest subnormal, 2^-149, to the largest power of two a float can hold, 2^127.
    for (int i = -149; i <= 127; ++i)  // exact on every integer
        EXPECT_EQ(rt::Exp2(float(i)), std::ldexp(1.0f, i)) << i;
}

// The bits of every result over a fixed sweep, against constants computed once. Equal
// constants on another machine, CPU or library mean equal game results there.
uint64_t Fnv(uint64_t h, float v) {
    // NaN has many bit patterns, and which one comes out may differ between processors, so all of
    // them are hashed as one.
    const uint32_t bits = std::isnan(v) ? 0x7fc00000u : rt::BitCast<uint32_t>(v);
    // The four bytes are taken by shifting, lowest first, so the machine's own byte order has no
    // effect on the hash.
    for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
    return h;
}

TEST(DetMath, ResultBitsAreTheSameOnEveryMachine) {
    // Some ranges run past the function's domain on purpose of coverage: Asin and Acos beyond 1,
    // Log below 0, and Pow with negative bases. The NaN results there are part of the hash too.
    struct Row {
        const char* name;
        std::function<float(float)> f;
        double lo, hi;
        uint64_t want;
    } rows[] = {
        {"Sin", rt::Sin, -1e5, 1e5, 0xd4e88a21cffdaefdull},
        {"Sin huge", rt::Sin, -3e38, 3e38, 0x4bc1eb0c4eb91379ull},
        {"Cos", rt::Cos, -1e5, 1e5, 0x8b24d1cbe45d0a8ull},
        {"SinCos",
         [](float x) {
             // Both outputs are folded into one float, so that a change in either can reach the
             // hash.
             float s, c;
             rt::SinCos(x, s, c);
             return s - 3 * c;
         },
         -1e4, 1e4, 0x93bbc4c508a5b52full},
        {"Tan", rt::Tan, -100, 100, 0x8fe9c5cc37da8299ull},
        {"Asin", rt::Asin, -1.1, 1.1, 0x9ae8c1597f3a89e9ull},
        {"Acos", rt::Acos, -1.1, 1.1, 0xa5e0839ea4c2b446ull},
        {"Atan", rt::Atan, -50, 50, 0x89d22ca86f4034d9ull},
        {"Atan2", [](float x) { return rt::Atan2(x, 7.25f - x * x); }, -5, 5,
         0xf8cfde727e24fc81ull},
        {"Exp2", rt::Exp2, -160, 130, 0xaa2b9abe01e88b0cull},
        {"Exp", rt::Exp, -110, 95, 0x5f513bf1aa77559dull},
        {"Log", rt::Log, -1, 1e6, 0x247192f722eaa02eull},
        {"Pow", [](float x) { return rt::Pow(x, 2.5f - x); }, -3, 30, 0xd4e960cd142d4ea9ull},
    };
    constexpr int kPoints = 100000;
    for (const Row& row : rows) {
        // Each row starts afresh, so a difference in one function does not spoil the hashes of the
        // rows after it. Within a row every value feeds into the next step, so the order of the
        // points matters.
        uint64_t h = 0xcbf29ce484222325ull;
        for (int i = 0; i <= kPoints; ++i)
            h = Fnv(h, row.f(float(row.lo + (row.hi - row.lo) * (double(i) / kPoints))));
        // The message prints the computed hash in hexadecimal, the form in which the table holds
        // its constants.
        EXPECT_EQ(h, row.want) << row.name << ": 0x" << std::hex << h;
    }
}

}  // namespace
