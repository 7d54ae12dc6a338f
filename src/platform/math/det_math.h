#pragma once
// The game's own float maths. C libraries pick their sin/cos/exp implementations by CPU
// feature and the web build has another library again, so their last bits differ between
// machines. These are built only from + - * /, sqrt and exact bit operations, evaluated in
// double (the build never fuses multiply-adds), so every IEEE machine gives the same bits.
// Accuracy: within 1 ulp of the exact result (measured by the tests).
#include <cstdint>
#include <limits>

#include "platform/math/bits.h"

namespace rt {

namespace det {

// Polynomial fits (Chebyshev, on the reduced ranges below); the generator is kept with the
// notes. sin(r) = r (1 + z S(z)), cos(r) = 1 + z C(z), z = r^2, |r| <= pi/4.
constexpr double kS1 = -0x1.555552a4a4a44p-3, kS2 = 0x1.110c28a771a24p-7,
                 kS3 = -0x1.9ac9b03bb7fbbp-13;
constexpr double kC1 = -0x1.fffffffab1da6p-2, kC2 = 0x1.55554cbb440f1p-5,
                 kC3 = -0x1.6c0e087f57eebp-10, kC4 = 0x1.9a6f2bb019f50p-16;
// 2^r = 1 + r E(r), |r| <= 1/64.
constexpr double kE1 = 0x1.62e42fefa39efp-1, kE2 = 0x1.ebfccc586302fp-3, kE3 = 0x1.c6b110835b776p-5;

constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 split so that k * kPio2Hi is exact for |k| < 2^22.
constexpr double kPio2Hi = 0x1.921fb544p+0, kPio2Lo = 0x1.0b4611a626331p-34;
// Adding this rounds a double below 2^51 to an integer, kept in the low bits of the sum.
constexpr double kRoundShift = 0x1.8p52;

// Below this (|x| < 2^20) the two-part pi/2 above reduces exactly enough.
constexpr uint32_t kSmallAngleBits = 0x49800000u;

// x reduced to r in about [-pi/4, pi/4] with x = r + n pi/2 (only n mod 4 matters).
// For |x| >= 2^20: exact arithmetic on the bits of 2/pi; NaN for inf and NaN.
double ReduceLarge(float x, uint32_t& n);

inline double ReduceAngle(float x, uint32_t absBits, uint32_t& n) {
    if (absBits >= kSmallAngleBits) [[unlikely]]
        return ReduceLarge(x, n);
    const double xd = x;
    double kd = xd * kTwoOverPi + kRoundShift;
    n = uint32_t(BitCast<uint64_t>(kd));
    kd -= kRoundShift;
    return (xd - kd * kPio2Hi) - kd * kPio2Lo;
}

// As products so that sin(-0) keeps its sign.
inline double SinPoly(double r, double z) {
    return r * (1.0 + z * (kS1 + z * (kS2 + z * kS3)));
}
inline double CosPoly(double z) {
    return 1.0 + z * (kC1 + z * (kC2 + z * (kC3 + z * kC4)));
}

// Bits of 2^(i/32), less i << 47 (added back with the index bits of the shifted argument).
extern const uint64_t kExp2Table[32];

// 2^y for |y| < 1000 (the caller handles overflow and underflow of the float result).
inline double Exp2Core(double y) {
    constexpr double kShift = 0x1.8p52 / 32;  // rounds to a multiple of 1/32
    double kd = y + kShift;
    const uint64_t ki = BitCast<uint64_t>(kd);
    kd -= kShift;
    const double r = y - kd;  // exact, |r| <= 1/64
    const double s = BitCast<double>(kExp2Table[ki % 32] + (ki << 47));
    return s * (1.0 + r * (kE1 + r * (kE2 + r * kE3)));
}

// 2^y as a float for any y, NaN included.
float Exp2Wide(double y);

}  // namespace det

inline void SinCos(float x, float& sinOut, float& cosOut) {
    uint32_t n;
    const double r = det::ReduceAngle(x, BitCast<uint32_t>(x) & 0x7fffffffu, n), z = r * r;
    double s = det::SinPoly(r, z), c = det::CosPoly(z);
    if (n & 1) {
        const double t = s;
        s = c;
        c = -t;
    }
    if (n & 2) {
        s = -s;
        c = -c;
    }
    sinOut = float(s);
    cosOut = float(c);
}

inline float Sin(float x) {
    uint32_t n;
    const double r = det::ReduceAngle(x, BitCast<uint32_t>(x) & 0x7fffffffu, n), z = r * r;
    const double v = (n & 1) ? det::CosPoly(z) : det::SinPoly(r, z);
    return float((n & 2) ? -v : v);
}

inline float Cos(float x) {
    uint32_t n;
    const double r = det::ReduceAngle(x, BitCast<uint32_t>(x) & 0x7fffffffu, n), z = r * r;
    const double v = (n & 1) ? det::SinPoly(r, z) : det::CosPoly(z);
    return float(((n + 1) & 2) ? -v : v);
}

inline float Exp2(float x) {
    if ((BitCast<uint32_t>(x) & 0x7fffffffu) >= 0x43000000u) [[unlikely]]  // |x| >= 128, NaN
        return det::Exp2Wide(x);
    return float(det::Exp2Core(x));
}

inline float Exp(float x) {
    constexpr double kLog2e = 0x1.71547652b82fep+0;
    const double y = double(x) * kLog2e;
    if ((BitCast<uint32_t>(x) & 0x7fffffffu) >= 0x42b00000u) [[unlikely]]  // |x| >= 88, NaN
        return det::Exp2Wide(y);
    return float(det::Exp2Core(y));
}

float Tan(float x);
float Asin(float x);
float Acos(float x);
float Atan(float x);
float Atan2(float y, float x);
float Log(float x);
float Pow(float x, float y);

}  // namespace rt
