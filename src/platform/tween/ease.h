#pragma once
// Easing curves: map linear progress 0..1 to eased progress. Every curve gives exactly 0 at
// 0 and exactly 1 at 1; the back curves overshoot on the way (by the usual 1.70158).
// Inline: the tween manager evaluates one per running tween a frame.
#include <cstdint>

#include "platform/math/det_math.h"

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
// How many curves there are: the tween pass keeps one mid-loop frame per kind and curve.
inline constexpr unsigned kEaseCount = unsigned(Ease::InOutBack) + 1;

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

namespace ease_detail {

inline float InQuad(float t) {
    return t * t;
}
inline float InCubic(float t) {
    return t * t * t;
}
inline float InQuart(float t) {
    return t * t * t * t;
}
inline float InExpo(float t) {
    return t <= 0 ? 0 : Exp2(10 * (t - 1));
}
inline float InBack(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
// The in-out form overshoots by the customary 1.525 times more on each half.
inline float InBackWide(float t) {
    constexpr float s = kBackOvershoot * 1.525f;
    return t * t * ((s + 1) * t - s);
}

// Out and in-out forms are mirrors of the in form.
template <float (*In)(float)>
inline float Out(float t) {
    return 1 - In(1 - t);
}
template <float (*In)(float)>
inline float InOut(float t) {
    return t < 0.5f ? In(2 * t) * 0.5f : 1 - In(2 - 2 * t) * 0.5f;
}

}  // namespace ease_detail

// One curve known at compile time (a run of tweens with the same easing).
template <Ease E>
inline float EvaluateAs(float t) {
    using namespace ease_detail;
    // Pin the ends so a finished tween lands exactly on its value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if constexpr (E == Ease::Linear) return t;
    if constexpr (E == Ease::InQuad) return InQuad(t);
    if constexpr (E == Ease::OutQuad) return Out<InQuad>(t);
    if constexpr (E == Ease::InOutQuad) return InOut<InQuad>(t);
    if constexpr (E == Ease::InCubic) return InCubic(t);
    if constexpr (E == Ease::OutCubic) return Out<InCubic>(t);
    if constexpr (E == Ease::InOutCubic) return InOut<InCubic>(t);
    if constexpr (E == Ease::InQuart) return InQuart(t);
    if constexpr (E == Ease::OutQuart) return Out<InQuart>(t);
    if constexpr (E == Ease::InOutQuart) return InOut<InQuart>(t);
    if constexpr (E == Ease::InExpo) return InExpo(t);
    if constexpr (E == Ease::OutExpo) return Out<InExpo>(t);
    if constexpr (E == Ease::InOutExpo) return InOut<InExpo>(t);
    if constexpr (E == Ease::InBack) return InBack(t);
    if constexpr (E == Ease::OutBack) return Out<InBack>(t);
    if constexpr (E == Ease::InOutBack) return InOut<InBackWide>(t);
    return t;
}

// Calls f.template operator()<E>() for the curve e.
template <class F>
inline decltype(auto) WithEase(Ease e, F&& f) {
    switch (e) {
        case Ease::Linear:
            return f.template operator()<Ease::Linear>();
        case Ease::InQuad:
            return f.template operator()<Ease::InQuad>();
        case Ease::OutQuad:
            return f.template operator()<Ease::OutQuad>();
        case Ease::InOutQuad:
            return f.template operator()<Ease::InOutQuad>();
        case Ease::InCubic:
            return f.template operator()<Ease::InCubic>();
        case Ease::OutCubic:
            return f.template operator()<Ease::OutCubic>();
        case Ease::InOutCubic:
            return f.template operator()<Ease::InOutCubic>();
        case Ease::InQuart:
            return f.template operator()<Ease::InQuart>();
        case Ease::OutQuart:
            return f.template operator()<Ease::OutQuart>();
        case Ease::InOutQuart:
            return f.template operator()<Ease::InOutQuart>();
        case Ease::InExpo:
            return f.template operator()<Ease::InExpo>();
        case Ease::OutExpo:
            return f.template operator()<Ease::OutExpo>();
        case Ease::InOutExpo:
            return f.template operator()<Ease::InOutExpo>();
        case Ease::InBack:
            return f.template operator()<Ease::InBack>();
        case Ease::OutBack:
            return f.template operator()<Ease::OutBack>();
        case Ease::InOutBack:
            return f.template operator()<Ease::InOutBack>();
    }
    return f.template operator()<Ease::Linear>();
}

inline float Evaluate(Ease e, float t) {
    return WithEase(e, [t]<Ease E>() { return EvaluateAs<E>(t); });
}

}  // namespace rt
