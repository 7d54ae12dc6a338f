#pragma once
// Discs the ball and every racer have left behind shrink away under the camera, so the near
// edge of the picture shows the road ahead rather than huge passed discs. Look only: the
// disc's transform, colliders and despawn stay as they were.
#include "platform/math/vec.h"

namespace PassedDiscs {

// How far behind the rearmost racer a disc starts to shrink, and where it is gone.
inline constexpr float kShrinkFrom = 2.5f;
inline constexpr float kGoneAt = 7.0f;

// The disc's look-only scale when it is `behind` units behind the rearmost racer.
float ScaleFor(float behind);
// The z of the rearmost racer: the ball, or in a race the last of the ball and the bots.
float RearmostZ(float ballZ);
// The look-only scale of a disc at `discZ` with the ball at `ballZ`: 1 in the inverted camera
// kind, whose view looks back along the road.
float LookScale(float discZ, float ballZ);

}  // namespace PassedDiscs
