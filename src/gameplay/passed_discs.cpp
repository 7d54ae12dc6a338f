#include "gameplay/passed_discs.h"

#include <algorithm>

#include "gameplay/smooth_camera_2d.h"
#include "race/race_field.h"
#include "race/ranking.h"

namespace PassedDiscs {

float ScaleFor(float behind) {
    const float t = std::clamp((behind - kShrinkFrom) / (kGoneAt - kShrinkFrom), 0.0f, 1.0f);
    // Eases out of full size, so the disc the ball just left barely moves at first.
    return 1 - t * t * (3 - 2 * t);
}

float RearmostZ(float ballZ) {
    float z = ballZ;
    if (RaceField* field = RaceField::instance)
        for (const auto& r : field->listRace)
            if (r && r->isActiveAndEnabled()) z = std::min(z, r->transform()->position().z);
    return z;
}

float LookScale(float discZ, float ballZ) {
    if (const SmoothCamera2D* cam = SmoothCamera2D::instance)
        if (cam->challengeCamera == CHALLENGE_CAMERA::CAMERA_INVERT) return 1;
    return ScaleFor(RearmostZ(ballZ) - discZ);
}

}  // namespace PassedDiscs
