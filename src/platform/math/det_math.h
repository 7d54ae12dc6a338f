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
// notes. sin(r) = r (1 + z S(z)), cos(r) = 1 + z C(z), z = r^2, |r| <= pi/64.
constexpr double kS1 = -0x1.55555550627ebp-3, kS2 = 0x1.110d0e4df7359p-7;
constexpr double kC1 = -0x1.ffffffeeae1bbp-2, kC2 = 0x1.554e5083c165dp-5;
// 2^r = 1 + r E(r), |r| <= 1/64.
constexpr double kE1 = 0x1.62e42fefa39efp-1, kE2 = 0x1.ebfccc586302fp-3, kE3 = 0x1.c6b110835b776p-5;

constexpr double kThirtyTwoOverPi = 0x1.45f306dc9c883p+3;
// pi/32 split so that k * kPio32Hi is exact for |k| < 2^26.
constexpr double kPio32Hi = 0x1.921fb54p-4, kPio32Lo = 0x1.10b4611a62633p-34;
// Adding this rounds a double below 2^51 to an integer, kept in the low bits of the sum.
constexpr double kRoundShift = 0x1.8p52;

// Below this (|x| < 2^20) the two-part pi/32 above reduces exactly enough.
constexpr uint32_t kSmallAngleBits = 0x49800000u;

// x reduced to r in about [-pi/64, pi/64] with x = r + j pi/32 (only j mod 64 matters).
// For |x| >= 2^20: exact arithmetic on the bits of 2/pi; NaN for inf and NaN.
double ReduceLarge(float x, uint32_t& j);

inline double ReduceAngle(float x, uint32_t absBits, uint32_t& j) {
    if (absBits >= kSmallAngleBits) [[unlikely]]
        return ReduceLarge(x, j);
    const double xd = x;
    double kd = xd * kThirtyTwoOverPi + kRoundShift;
    j = uint32_t(BitCast<uint64_t>(kd));
    kd -= kRoundShift;
    return (xd - kd * kPio32Hi) - kd * kPio32Lo;
}

// sin and cos of j pi/32. The sine of 0 is -0 there: adding its product keeps the sign of
// a zero sine.
extern const double kSinCosTable[64][2];

// sin(x) and cos(x) from the reduced angle, by the angle sum.
inline void SinCosReduced(double r, uint32_t j, double& s, double& c) {
    const double z = r * r;
    const double sr = r * (1.0 + z * (kS1 + z * kS2));  // a product: sin(-0) is -0
    const double cr = 1.0 + z * (kC1 + z * kC2);
    const double* t = kSinCosTable[j & 63];
    s = t[1] * sr + t[0] * cr;
    c = t[1] * cr - t[0] * sr;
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
    uint32_t j;
    const double r = det::ReduceAngle(x, BitCast<uint32_t>(x) & 0x7fffffffu, j);
    double s, c;
    det::SinCosReduced(r, j, s, c);
    sinOut = float(s);
    cosOut = float(c);
}

inline float Sin(float x) {
    float s, c;
    SinCos(x, s, c);
    return s;
}

inline float Cos(float x) {
    float s, c;
    SinCos(x, s, c);
    return c;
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
