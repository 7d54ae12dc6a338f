/*
 * Computes tangent, inverse trigonometric functions, logarithm and power for floats, working in
 * double and rounding to float at the end. The public functions deal with NaN and out-of-range
 * arguments first, because the helpers in det assume those are gone. Asin, Acos and Atan2 all go
 * through Atan2D, which folds its ratio into the range of AtanUnit. Log and Pow share LogParts,
 * and Pow finishes in Exp2Wide.
 */
#include "platform/math/det_math.h"

#include <cmath>

namespace rt {

namespace det {

const uint64_t kExp2Table[32] = {
    0x3ff0000000000000ull, 0x3fefd9b0d3158574ull, 0x3fefb5586cf9890full, 0x3fef9301d0125b51ull,
    0x3fef72b83c7d517bull, 0x3fef54873168b9aaull, 0x3fef387a6e756238ull, 0x3fef1e9df51fdee1ull,
    0x3fef06fe0a31b715ull, 0x3feef1a7373aa9cbull, 0x3feedea64c123422ull, 0x3feece086061892dull,
    0x3feebfdad5362a27ull, 0x3feeb42b569d4f82ull, 0x3feeab07dd485429ull, 0x3feea47eb03a5585ull,
    0x3feea09e667f3bcdull, 0x3fee9f75e8ec5f74ull, 0x3feea11473eb0187ull, 0x3feea589994cce13ull,
    0x3feeace5422aa0dbull, 0x3feeb737b0cdc5e5ull, 0x3feec49182a3f090ull, 0x3feed503b23e255dull,
    0x3feee89f995ad3adull, 0x3feeff76f2fb5e47ull, 0x3fef199bdd85529cull, 0x3fef3720dcef9069ull,
    0x3fef5818dcfba487ull, 0x3fef7c97337b9b5full, 0x3fefa4afa2a490daull, 0x3fefd0765b6e4540ull,
};

// Row i holds the sine and cosine of i pi/32: row 8 has the two equal and row 16 is (1, 0). Keep
// the -0.0 in row 0: adding it leaves a zero of either sign unchanged, while adding 0.0 would turn
// -0.0 into 0.0.
const double kSinCosTable[64][2] = {
    {-0.0, 0x1.0000000000000p+0},
    {0x1.917a6bc29b42cp-4, 0x1.fd88da3d12526p-1},
    {0x1.8f8b83c69a60bp-3, 0x1.f6297cff75cb0p-1},
    {0x1.294062ed59f06p-2, 0x1.e9f4156c62ddap-1},
    {0x1.87de2a6aea963p-2, 0x1.d906bcf328d46p-1},
    {0x1.e2b5d3806f63bp-2, 0x1.c38b2f180bdb1p-1},
    {0x1.1c73b39ae68c8p-1, 0x1.a9b66290ea1a3p-1},
    {0x1.44cf325091dd6p-1, 0x1.8bc806b151741p-1},
    {0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bcdp-1},
    {0x1.8bc806b151741p-1, 0x1.44cf325091dd6p-1},
    {0x1.a9b66290ea1a3p-1, 0x1.1c73b39ae68c8p-1},
    {0x1.c38b2f180bdb1p-1, 0x1.e2b5d3806f63bp-2},
    {0x1.d906bcf328d46p-1, 0x1.87de2a6aea963p-2},
    {0x1.e9f4156c62ddap-1, 0x1.294062ed59f06p-2},
    {0x1.f6297cff75cb0p-1, 0x1.8f8b83c69a60bp-3},
    {0x1.fd88da3d12526p-1, 0x1.917a6bc29b42cp-4},
    {0x1.0000000000000p+0, 0.0},
    {0x1.fd88da3d12526p-1, -0x1.917a6bc29b42cp-4},
    {0x1.f6297cff75cb0p-1, -0x1.8f8b83c69a60bp-3},
    {0x1.e9f4156c62ddap-1, -0x1.294062ed59f06p-2},
    {0x1.d906bcf328d46p-1, -0x1.87de2a6aea963p-2},
    {0x1.c38b2f180bdb1p-1, -0x1.e2b5d3806f63bp-2},
    {0x1.a9b66290ea1a3p-1, -0x1.1c73b39ae68c8p-1},
    {0x1.8bc806b151741p-1, -0x1.44cf325091dd6p-1},
    {0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bcdp-1},
    {0x1.44cf325091dd6p-1, -0x1.8bc806b151741p-1},
    {0x1.1c73b39ae68c8p-1, -0x1.a9b66290ea1a3p-1},
    {0x1.e2b5d3806f63bp-2, -0x1.c38b2f180bdb1p-1},
    {0x1.87de2a6aea963p-2, -0x1.d906bcf328d46p-1},
    {0x1.294062ed59f06p-2, -0x1.e9f4156c62ddap-1},
    {0x1.8f8b83c69a60bp-3, -0x1.f6297cff75cb0p-1},
    {0x1.917a6bc29b42cp-4, -0x1.fd88da3d12526p-1},
    {0.0, -0x1.0000000000000p+0},
    {-0x1.917a6bc29b42cp-4, -0x1.fd88da3d12526p-1},
    {-0x1.8f8b83c69a60bp-3, -0x1.f6297cff75cb0p-1},
    {-0x1.294062ed59f06p-2, -0x1.e9f4156c62ddap-1},
    {-0x1.87de2a6aea963p-2, -0x1.d906bcf328d46p-1},
    {-0x1.e2b5d3806f63bp-2, -0x1.c38b2f180bdb1p-1},
    {-0x1.1c73b39ae68c8p-1, -0x1.a9b66290ea1a3p-1},
    {-0x1.44cf325091dd6p-1, -0x1.8bc806b151741p-1},
    {-0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bcdp-1},
    {-0x1.8bc806b151741p-1, -0x1.44cf325091dd6p-1},
    {-0x1.a9b66290ea1a3p-1, -0x1.1c73b39ae68c8p-1},
    {-0x1.c38b2f180bdb1p-1, -0x1.e2b5d3806f63bp-2},
    {-0x1.d906bcf328d46p-1, -0x1.87de2a6aea963p-2},
    {-0x1.e9f4156c62ddap-1, -0x1.294062ed59f06p-2},
    {-0x1.f6297cff75cb0p-1, -0x1.8f8b83c69a60bp-3},
    {-0x1.fd88da3d12526p-1, -0x1.917a6bc29b42cp-4},
    {-0x1.0000000000000p+0, 0.0},
    {-0x1.fd88da3d12526p-1, 0x1.917a6bc29b42cp-4},
    {-0x1.f6297cff75cb0p-1, 0x1.8f8b83c69a60bp-3},
    {-0x1.e9f4156c62ddap-1, 0x1.294062ed59f06p-2},
    {-0x1.d906bcf328d46p-1, 0x1.87de2a6aea963p-2},
    {-0x1.c38b2f180bdb1p-1, 0x1.e2b5d3806f63bp-2},
    {-0x1.a9b66290ea1a3p-1, 0x1.1c73b39ae68c8p-1},
    {-0x1.8bc806b151741p-1, 0x1.44cf325091dd6p-1},
    {-0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bcdp-1},
    {-0x1.44cf325091dd6p-1, 0x1.8bc806b151741p-1},
    {-0x1.1c73b39ae68c8p-1, 0x1.a9b66290ea1a3p-1},
    {-0x1.e2b5d3806f63bp-2, 0x1.c38b2f180bdb1p-1},
    {-0x1.87de2a6aea963p-2, 0x1.d906bcf328d46p-1},
    {-0x1.294062ed59f06p-2, 0x1.e9f4156c62ddap-1},
    {-0x1.8f8b83c69a60bp-3, 0x1.f6297cff75cb0p-1},
    {-0x1.917a6bc29b42cp-4, 0x1.fd88da3d12526p-1},
};

namespace {

// The first 256 bits of 2/pi, after a word of zeros (bit i of the fraction is at i + 31).
constexpr uint32_t kTwoOverPiBits[9] = {0,          0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0,
                                        0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561};

uint64_t TwoOverPiWord(int pos) {  // 32 bits starting at bit `pos`
    const int j = pos >> 5, s = pos & 31;
    // Two neighbouring words are joined so the wanted 32 bits may straddle them. For pos 40, j is
    // 1 and s is 8: the low 24 bits of word 1 are followed by the top 8 of word 2. The shift runs
    // from 1 to 32, valid for 64 bits, and pos must stay below 256 for j + 1 to exist.
    const uint64_t two = (uint64_t(kTwoOverPiBits[j]) << 32) | kTwoOverPiBits[j + 1];
    return uint32_t(two >> (32 - s));
}

}  // namespace

double ReduceLarge(float x, uint32_t& j) {
    // |x| = m 2^e. Bits of 2/pi worth 4 or more after the product drop out mod 4, so the
    // product starts at fraction bit e - 1; 96 bits leave a 64-bit result of |x| 2/pi mod 4,
    // that is of |x| 32/pi mod 64 in units of 2^-58.
    const uint32_t u = BitCast<uint32_t>(x);
    if ((u & 0x7fffffffu) >= 0x7f800000u) {
        // NaN and infinity give a NaN remainder, but j is still set so that it remains a usable
        // index.
        j = 0;
        return double(x - x);
    }
    const uint64_t m = (u & 0x7fffffu) | 0x800000u;
    const int e = int((u >> 23) & 0xffu) - 150;
    // Must not be negative, so |x| has to be at least 2^-7. The largest float gives pos 134, and
    // the last word read then starts at bit 198, inside the table.
    const int pos = e + 30;
    const uint64_t w0 = TwoOverPiWord(pos), w1 = TwoOverPiWord(pos + 32),
                   w2 = TwoOverPiWord(pos + 64);
    // Overflow is wanted here: the bits lost at the top are whole multiples of 4, which are full
    // turns.
    uint64_t r = (uint64_t(uint32_t(m * w0)) << 32) + m * w1 + ((m * w2) >> 32);
    const uint64_t q = (r + (uint64_t(1) << 57)) >> 58;  // nearest multiple of pi/32
    // What is left, read as signed, lies within half a step of zero, so |f| is at most about
    // pi/64. When the rounding above wraps past 2^64, q is 0 and the remainder comes out negative,
    // which is the same angle.
    r -= q << 58;
    const double f = double(int64_t(r)) * 0x1.921fb54442d18p-62;  // in units of pi/2 * 2^-62
    const bool negative = u >> 31;
    // Only the low six bits name the multiple: q = 3 becomes 2^32 - 3, whose low six bits are 61,
    // that is 64 - 3.
    j = negative ? uint32_t(0u - q) : uint32_t(q);
    return negative ? -f : f;
}

float Exp2Wide(double y) {
    // NaN fails both comparisons below and would reach Exp2Core, which should see only values
    // between -150 and 128.
    if (y != y) return float(y);
    if (y >= 128) return std::numeric_limits<float>::infinity();
    if (y <= -150) return 0.0f;  // 2^-150 rounds to even, zero
    return float(Exp2Core(y));
}

namespace {

constexpr double kPi = 0x1.921fb54442d18p+1, kPio2 = 0x1.921fb54442d18p+0,
                 kPi4 = 0x1.921fb54442d18p-1, kPi6 = 0x1.0c152382d7366p-1;
constexpr double kSqrt3 = 0x1.bb67ae8584caap+0, kTanPi12 = 0x1.126145e9ecd56p-2;
constexpr double kLn2 = 0x1.62e42fefa39efp-1, kLog2e = 0x1.71547652b82fep+0;

// atan(t) for 0 <= t <= 1: atan(t) = pi/6 + atan((t sqrt3 - 1) / (sqrt3 + t)) above
// tan(pi/12), then atan(u) = u A(u^2).
double AtanUnit(double t) {
    double base = 0;
    // Keeps the polynomial's argument within tan(pi/12), about 0.268, on either side of zero. For
    // t = 1 the new t is 0.732 / 2.732 = 0.268, whose arctangent pi/12 plus pi/6 gives pi/4.
    if (t > kTanPi12) {
        t = (t * kSqrt3 - 1.0) / (kSqrt3 + t);
        base = kPi6;
    }
    const double z = t * t;
    return base + t * (0x1.fffffffff691fp-1 +
                       z * (-0x1.5555550b64099p-2 +
                            z * (0x1.99993b4fd654fp-3 +
                                 z * (-0x1.247c3214cbb93p-3 +
                                      z * (0x1.c2649e104d123p-4 + z * -0x1.37b816f5d8081p-4)))));
}

// All quadrants and signed zeros; no NaN.
double Atan2D(double y, double x) {
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a;
    // Equality is tested first because 0/0 and infinity/infinity would be NaN. After that the
    // smaller is divided by the larger, which keeps the ratio in AtanUnit's range.
    if (ax == ay)
        a = ax == 0 ? 0.0 : kPi4;  // both zero, equal, or both infinite
    else if (ay < ax)
        a = AtanUnit(ay / ax);
    else
        a = kPio2 - AtanUnit(ax / ay);
    // signbit also sees -0.0, so y = 0 with x = -0.0 gives pi. For y = 1, x = -1, pi/4 becomes 3
    // pi/4.
    if (std::signbit(x)) a = kPi - a;
    return std::signbit(y) ? -a : a;
}

// ln(x) = e ln2 + ln(m), m in [sqrt(1/2), sqrt(2)), ln(m) = 2 atanh(s), s = (m-1)/(m+1).
// `u` is the bits of a finite positive float.
double LogParts(uint32_t u, int& e) {
    int scale = 0;
    if (u < 0x00800000u) {  // subnormal: scale up exactly
        u = BitCast<uint32_t>(BitCast<float>(u) * 0x1p23f);
        scale = -23;
    }
    // Subtracting the bits of sqrt(1/2) moves the exponent step there from 1, so m stays close to
    // 1: 1.5 gives k = 1 and m = 0.75, and 8 gives k = 3 and m = 1.
    const int32_t k = int32_t(u - 0x3f3504f3u) >> 23;
    const double m = BitCast<float>(u - (uint32_t(k) << 23));
    e = k + scale;
    const double f = m - 1.0, s = f / (2.0 + f), z = s * s;
    return 2.0 * s *
           (0x1.fffffffffff12p-1 +
            z * (0x1.555555567148cp-2 +
                 z * (0x1.9999962c06032p-3 +
                      z * (0x1.2494381ee5869p-3 +
                           z * (0x1.c620ee6e2b4a3p-4 + z * 0x1.9192e478c4308p-4)))));
}

// 0: not an integer, 1: odd, 2: even (every float of 2^24 and more, infinity included).
int IntegerKind(uint32_t absBits) {
    if (absBits >= 0x4b800000u) return 2;
    if (absBits < 0x3f800000u) return absBits == 0 ? 2 : 0;
    const int e = int(absBits >> 23) - 127;  // 0..23
    const uint32_t mant = (absBits & 0x7fffffu) | 0x800000u;
    // The mask covers the fraction bits. 2.5 has one set and is no integer; 3 has none, and
    // shifting them out leaves 3, which is odd.
    if (mant & ((1u << (23 - e)) - 1)) return 0;
    return ((mant >> (23 - e)) & 1u) ? 1 : 2;
}

}  // namespace

}  // namespace det

float Tan(float x) {
    uint32_t j;
    const double r = det::ReduceAngle(x, BitCast<uint32_t>(x) & 0x7fffffffu, j);
    double s, c;
    det::SinCosReduced(r, j, s, c);
    return float(s / c);
}

float Asin(float x) {
    const double d = x;
    // Written as a negated test so that NaN is caught together with values outside -1 to 1.
    if (!(std::fabs(d) <= 1.0)) return std::numeric_limits<float>::quiet_NaN();
    return float(det::Atan2D(d, std::sqrt((1.0 - d) * (1.0 + d))));
}

float Acos(float x) {
    const double d = x;
    if (!(std::fabs(d) <= 1.0)) return std::numeric_limits<float>::quiet_NaN();
    // The angle whose cosine is d and whose sine is the root; Asin swaps the two. For d = -1 the
    // root is 0 and Atan2D gives pi.
    return float(det::Atan2D(std::sqrt((1.0 - d) * (1.0 + d)), d));
}

float Atan(float x) {
    if (x != x) return x + x;
    const double ax = std::fabs(double(x));
    // Above 1 the reciprocal is used, so infinity becomes 0 and gives pi/2.
    const double a = ax > 1.0 ? det::kPio2 - det::AtanUnit(1.0 / ax) : det::AtanUnit(ax);
    return float(std::signbit(x) ? -a : a);
}

float Atan2(float y, float x) {
    if (x != x || y != y) return x + y;
    return float(det::Atan2D(y, x));
}

float Log(float x) {
    const uint32_t u = BitCast<uint32_t>(x);
    if (u == 0x7f800000u) return x;  // +inf
    if ((u & 0x7fffffffu) == 0) return -std::numeric_limits<float>::infinity();
    // With the sign bit set, u is above the bits of +inf, so this takes negative numbers as well
    // as NaN. Both zeros must have returned before it.
    if (u > 0x7f800000u) return x != x ? x + x : std::numeric_limits<float>::quiet_NaN();
    int e;
    const double lm = det::LogParts(u, e);
    return float(e * det::kLn2 + lm);
}

float Pow(float x, float y) {
    const uint32_t ux = BitCast<uint32_t>(x), uy = BitCast<uint32_t>(y);
    const uint32_t ax = ux & 0x7fffffffu, ay = uy & 0x7fffffffu;
    if (ay == 0 || ux == 0x3f800000u) return 1.0f;  // even for NaN
    if (uy == 0x3f800000u) return x;
    if (ax > 0x7f800000u || ay > 0x7f800000u) return x + y;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const bool yNegative = uy >> 31;
    bool negate = false;
    if (ux >> 31) {
        const int kind = det::IntegerKind(ay);
        // A negative base has a real power only for integer y. Zero and infinity are let through,
        // since their magnitude is settled below without a logarithm.
        if (kind == 0 && ax != 0 && ax != 0x7f800000u)
            return std::numeric_limits<float>::quiet_NaN();
        negate = kind == 1;
        if (ax == 0x3f800000u) return negate ? -1.0f : 1.0f;  // (-1)^inf is 1 too
    }
    float magnitude;
    // An infinite y drives a magnitude below 1 to zero and one above 1 to infinity, and a negative
    // y swaps the two. A magnitude of exactly 1 has already returned, so it needs no case.
    if (ax == 0)
        magnitude = yNegative ? kInf : 0.0f;
    else if (ax == 0x7f800000u)
        magnitude = yNegative ? 0.0f : kInf;
    else if (ay == 0x7f800000u)
        magnitude = (ax < 0x3f800000u) != yNegative ? 0.0f : kInf;
    else {
        int e;
        const double lm = det::LogParts(ax, e);
        // The bracket is the base-2 logarithm of |x|. For 4^1.5, e is 2 and lm is 0, so the
        // exponent is 3 and the result 8. Exp2Wide takes care of overflow and underflow.
        magnitude = det::Exp2Wide(double(y) * (e + lm * det::kLog2e));
    }
    return negate ? -magnitude : magnitude;
}

}  // namespace rt
