#include "platform/tween/shake.h"

#include <cmath>

#include "platform/math/det_math.h"

namespace rt {

float ShakeWalk::Random01() {
    return float(XorShift32(rng) >> 8) * (1.0f / 16777216.0f);
}

void ShakeWalk::Reset() {
    rng = seed ? seed : 0x9E3779B9u;
    segment = 0;
    a = b = Vec3{};
    // A random first heading on the unit sphere.
    float z = Random01() * 2 - 1;
    float t = Random01() * 2 * kPi;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    float s, c;
    SinCos(t, s, c);
    dir = Vec3{r * c, r * s, z};
    // The first target point.
    segment = -1;
    Advance();
}

void ShakeWalk::Advance() {
    ++segment;
    a = b;
    const int k = segment + 1;  // index of the point b now heads to
    if (k >= points) {
        b = Vec3{};  // the walk ends where it began
        return;
    }
    if (k > 1) {
        // Roughly opposite the last heading, turned by up to `randomness` degrees.
        Vec3 back = -dir;
        Vec3 any{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        Vec3 axis = Cross(back, any);
        if (axis.SqrLength() < 1e-8f) axis = Cross(back, Vec3::Up());
        if (axis.SqrLength() < 1e-8f) axis = Vec3::Right();
        float angle = (Random01() * 2 - 1) * randomness;
        // The turn of back about that axis, which stands at right angles to it: back's cosine
        // part plus the sine part of the unit vector beside it (|axis × back| is |axis|).
        const Vec3 side = Cross(axis, back) * (1.0f / axis.Length());
        float s, c;
        SinCos(angle * kDeg2Rad, s, c);
        dir = (back * c + side * s).Normalized();
    }
    float amp = fadeOut ? 1.0f - float(k) / float(points) : 1.0f;
    b = Scale(dir, strength) * amp;
}

}  // namespace rt
