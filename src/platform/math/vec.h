/*
 * Supplies the vector, colour and scalar arithmetic that the rotation, matrix and collider code is
 * written in. Values are passed by copy and operators return new ones; just the compound
 * assignments and the indexed access change a vector in place. The interpolation helpers differ on
 * range: the vector and colour Lerp extrapolate, while mathf::Lerp clamps t.
 */
#pragma once
// Small value types for positions, directions and colours. +Z forward, +X right, +Y up.
#include <algorithm>
#include <cmath>

#include "platform/math/det_math.h"  // Sin, Cos, ... go wherever vectors do

namespace rt {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison: +0 equals -0, NaN differs from itself, and rounded results rarely match.
    constexpr bool operator==(const Vec3&) const = default;
    // There is no bounds check: an index other than 0 or 1 means z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root; limits compared with it must be squared too, so 1e-12 here means a
    // length of 1e-6.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // A length of 1e-8 or less, or NaN, gives the zero vector instead of a division, so callers
    // can test the result for zero.
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-8f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Swapping the operands flips the sign: Cross(Up(), Forward()) is +X. Parallel inputs give zero,
// which LookRotation relies on to detect them.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// t is not clamped: from 0 to 10, t = 1.5 gives 15.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// Defaults to opaque white. The operators treat alpha like the other channels and don't clamp, so
// sums may leave 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        // 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0. Bits above the low 24 are
        // ignored; alpha is the separate argument.
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
    }
};
constexpr Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * t;
}

namespace mathf {
constexpr float Clamp(float v, float lo, float hi) {
    // NaN fails both comparisons and passes through unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends return 0 rather than dividing by zero. Reversed ends work: from 10 to 0, the value
// 2.5 gives -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and lets callers compare for arrival: steps
    // of 0.3 from 0 to 1 give 0.3, 0.6, 0.9, 1.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and doesn't drop below
    // 1e-6, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Angle wrapped into [-180, 180).
inline float WrapAngle(float deg) {
    // Shifting by 180 first lets one wrap into [0, 360) do the work: 190 becomes 370, 10, then
    // -170. The next line covers negative remainders: -190 becomes -10, 350, then 170.
    deg = std::fmod(deg + 180.0f, 360.0f);
    if (deg < 0) deg += 360.0f;
    return deg - 180.0f;
}
}  // namespace mathf

}  // namespace rt
