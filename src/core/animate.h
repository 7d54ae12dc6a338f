#pragma once
// A value animation as a routine: each frame calls apply(eased progress) until the duration is
// over. Stopping the routine stops the animation without its end, as a killed tween does.
#include <algorithm>

#include "platform/runtime/routine.h"
#include "platform/runtime/time.h"

enum class Ease { Linear, OutQuad };

inline float Eased(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return e == Ease::Linear ? t : 1.0f - (1.0f - t) * (1.0f - t);
}

// realTime: runs on the unscaled clock (ignores the time scale).
template <class Apply>
rt::Routine Animate(float duration, Ease ease, bool realTime, Apply apply) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await rt::NextFrame();
        elapsed += realTime ? rt::Time::unscaledDeltaTime() : rt::Time::deltaTime();
        apply(Eased(ease, duration > 0 ? elapsed / duration : 1.0f));
    }
    if (duration <= 0) apply(1.0f);
}
