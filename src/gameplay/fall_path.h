#pragma once
// The path of the ball's last fall: a small hop, then down as under gravity, moved sideways
// first so that it drops beside the discs rather than through their rims.
#include <span>

struct DiscFootprint {
    float x = 0, z = 0, radius = 0;
};

namespace FallPath {
// The X the ball falls at: its own when no disc is under any part of it, else the nearest X,
// left or right, at which the ball of this radius is clear of every disc given.
float ClearX(float x, float z, float ballRadius, std::span<const DiscFootprint> discs);
// Height above the start after a share k (0 to 1) of the fall: up a little, then down to
// `drop` (negative) at k = 1.
float Height(float k, float drop);
// Share of the sideways move done at share k of the fall: all of it before the ball has come
// back down to the disc tops.
float Sideways(float k);
}  // namespace FallPath
