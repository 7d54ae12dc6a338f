#pragma once
// The path of a position shake: a fading random walk of `vibrato` points a second around the
// start, leaving from it and coming back to it exactly. Each new point heads roughly opposite
// the last one, turned away from it by up to `randomness` degrees. Computed point by point from
// its own seeded generator, so it needs no storage and every run with a seed is the same.
#include <cstdint>

#include "platform/math/vec.h"

namespace rt {

struct ShakeWalk {
    Vec3 strength{1, 1, 1};
    float randomness = 90;  // degrees, 0..180
    int points = 10;        // segments over the whole shake
    bool fadeOut = true;
    uint32_t seed = 1;

    // Walk state: the segment being played and its two ends.
    uint32_t rng = 1;
    int segment = 0;
    Vec3 dir{};
    Vec3 a{}, b{};

    void Reset();
    // Offset from the start at progress 0..1 (progress must not go backwards between Resets).
    // Inline: shakes are read every frame, and a new segment is only every few frames.
    Vec3 OffsetAt(float progress) {
        if (progress <= 0) return Vec3{};
        if (progress >= 1) return Vec3{};
        float s = progress * float(points);
        int seg = int(s);
        if (seg >= points) seg = points - 1;
        if (segment < seg) [[unlikely]]
            CatchUp(seg);
        return Lerp(a, b, s - float(seg));
    }

  private:
    // Out of line, so the common frame saves no registers for it.
    [[gnu::noinline]] void CatchUp(int seg) {
        while (segment < seg) Advance();
    }
    void Advance();
    float Random01();
};

// Small deterministic generator (xorshift32) shared by the shake code.
inline uint32_t XorShift32(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

}  // namespace rt
