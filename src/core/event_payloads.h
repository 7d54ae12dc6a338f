#pragma once
// Payload types that travel on the bus. The challenge model and the platform define the full
// types; the bus only passes pointers and enumerations around.
#include "platform/math/vec.h"

class Platform;
class ChallengeLevel;

// Result of a landing on a platform that carried a perfect target.
enum class PerfectSuccessType : int { SUCCESS = 0, IDLE = 1, FAIL = 2 };

// Camera kind of a challenge.
enum class CHALLENGE_CAMERA : int { NORMAL = 0, CAMERA_INVERT = 1, CAMERA_ORTHO = 2 };
