/*
 * Computes display scales from distances along z, combining the ball's distance with that of the
 * nearest active bot.
 */
#include "gameplay/passed_discs.h"

#include <algorithm>
#include <cmath>

#include "gameplay/smooth_camera_2d.h"
#include "race/race_field.h"
#include "race/ranking.h"

namespace PassedDiscs {

// Clamped at both ends: 2.5 or less gives 1, 4.75 gives 0.5, 7 or more gives 0.
float ScaleFor(float behind) {
    const float t = std::clamp((behind - kShrinkFrom) / (kGoneAt - kShrinkFrom), 0.0f, 1.0f);
    // Eases out of full size, so the disc the ball just left barely moves at first.
    return 1 - t * t * (3 - 2 * t);
}

float BotScale(float discZ) {
    float s = 0;
    if (RaceField* field = RaceField::instance)
        for (const auto& r : field->listRace)
            if (r && r->isActiveAndEnabled())
                s = std::max(s, ScaleFor(std::abs(r->transform()->position().z - discZ)));
    return s;
}

float LookScale(float discZ, float ballZ) {
    if (const SmoothCamera2D* cam = SmoothCamera2D::instance)
        if (cam->challengeCamera == CHALLENGE_CAMERA::CAMERA_INVERT) return 1;
    const float s = ScaleFor(ballZ - discZ);
    // A full-size disc skips the walk over the bots, which could not enlarge it.
    return s >= 1 ? s : std::max(s, BotScale(discZ));
}

}  // namespace PassedDiscs
