#include "gameplay/fall_path.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHop = 2.0f;         // upward speed at the start, in drops per fall
constexpr float kMargin = 0.05f;     // clear by a hair, not touching
constexpr float kSideShare = 0.16f;  // the hop is back at the start height at 2 / 12 of the fall

// Pushes x out of every disc on one side until none is under the ball (side discs may stand
// next to the missed one, so one push can land over another).
float PushOut(float x, float z, float r, std::span<const DiscFootprint> discs, float side) {
    for (size_t pass = 0; pass <= discs.size(); ++pass) {
        bool moved = false;
        for (const DiscFootprint& d : discs) {
            const float reach = d.radius + r;
            const float dz = z - d.z;
            if (std::fabs(dz) >= reach) continue;
            const float half = std::sqrt(reach * reach - dz * dz);
            if (std::fabs(x - d.x) >= half) continue;
            x = d.x + side * (half + kMargin);
            moved = true;
        }
        if (!moved) break;
    }
    return x;
}
}  // namespace

namespace FallPath {

float ClearX(float x, float z, float ballRadius, std::span<const DiscFootprint> discs) {
    const float right = PushOut(x, z, ballRadius, discs, 1);
    const float left = PushOut(x, z, ballRadius, discs, -1);
    return std::fabs(right - x) <= std::fabs(left - x) ? right : left;
}

float Height(float k, float drop) {
    k = std::clamp(k, 0.0f, 1.0f);
    // y = v k - a k²: rises, peaks early, and reaches `drop` at k = 1.
    const float v = -drop * kHop / 10.0f;
    return v * k + (drop - v) * k * k;
}

float Sideways(float k) {
    const float s = std::clamp(k / kSideShare, 0.0f, 1.0f);
    return 1 - (1 - s) * (1 - s);
}

}  // namespace FallPath
