#pragma once
// What gameplay hears from a finger: a touch start, a swipe start once the finger has moved
// far enough, then swipes while it moves, and a touch end when it lifts.
#include "platform/math/vec.h"

namespace rt {

struct Gesture {
    int fingerIndex = 0;
    Vec2 position;       // pixels, now
    Vec2 startPosition;  // pixels, where the finger went down
    Vec2 deltaPosition;  // pixels moved since the previous gesture event of this finger
};

}  // namespace rt
