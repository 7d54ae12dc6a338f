#pragma once
// Easing curves: map linear progress 0..1 to eased progress. Every curve gives exactly 0 at
// 0 and exactly 1 at 1; the back curves overshoot on the way (by the usual 1.70158).
#include <cstdint>

namespace rt {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease e, float t);

}  // namespace rt
