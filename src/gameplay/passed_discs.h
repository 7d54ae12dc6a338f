#pragma once
// Discs the ball has left behind shrink away under the camera, so the near edge of the
// picture shows the road ahead rather than huge passed discs. In a race a disc is whole again
// while a bot is near it (bots run behind and still hop on those discs). Look only: the disc's
// transform, colliders and despawn stay as they were.
#include "platform/math/vec.h"

namespace PassedDiscs {

// How far from a racer (behind the ball, either side of a bot) a disc starts to shrink, and
// where it is gone.
inline constexpr float kShrinkFrom = 2.5f;
inline constexpr float kGoneAt = 7.0f;

// The disc's look-only scale when it is `behind` units behind a racer (negative: ahead).
float ScaleFor(float behind);
// The largest scale any bot of the race asks for, a disc at `discZ`; 0 outside races.
float BotScale(float discZ);
// The look-only scale of a disc at `discZ` with the ball at `ballZ`: 1 in the inverted camera
// kind, whose view looks back along the road.
float LookScale(float discZ, float ballZ);

}  // namespace PassedDiscs
