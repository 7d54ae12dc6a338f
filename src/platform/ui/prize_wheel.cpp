/*
 * Picks a weighted random segment, then turns the rotor until that segment's middle is under the
 * pointer. Spin settles the result and both end angles up front; Update only plays the motion
 * between them and reports the stored pick. SegmentAtPointer goes the other way, from an angle
 * back to an index.
 */
#include "platform/ui/prize_wheel.h"

#include <cmath>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

namespace rt {

int PrizeWheel::Pick(double u) const {
    double total = 0;
    for (const auto& s : segments)
        if (s && s->Probability > 0) total += s->Probability;
    if (total <= 0) return -1;
    // Weights 1, 2, 1 with u = 0.5 give at = 2: the first segment takes off 1, and the 1 left is
    // below 2, so index 1 is picked.
    double at = std::clamp(u, 0.0, 1.0) * total;
    int last = -1;
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& s = segments[i];
        if (!s || s->Probability <= 0) continue;
        last = int(i);
        if (at < s->Probability) return last;
        at -= s->Probability;
    }
    return last;  // u at the very top end
}

bool PrizeWheel::Spin() {
    if (spinning_) return false;
    const double u = random ? random() : std::uniform_real_distribution<double>(0, 1)(rng_);
    const int k = Pick(u);
    if (k < 0) return false;
    const float n = float(segments.size());
    const float seg = 360.0f / n;
    // The pointer reads the rotor at -angle, so resting on k's middle needs angle = -(k+0.5)seg.
    float rest = std::fmod(-(float(k) + 0.5f) * seg, 360.0f);
    if (rest < 0) rest += 360;
    // Whole turns left from the last spin are dropped, since to_ is counted from zero and would
    // otherwise lie barely ahead.
    const float start = std::fmod(angle_, 360.0f);
    from_ = start;
    to_ = float(fullTurns) * 360.0f + rest;
    if (to_ - from_ < 360.0f) to_ += 360.0f;
    picked_ = k;
    elapsed_ = 0;
    spinning_ = true;
    SetAngle(from_);
    return true;
}

int PrizeWheel::SegmentAtPointer() const {
    if (segments.empty()) return -1;
    float a = std::fmod(-angle_, 360.0f);
    if (a < 0) a += 360;
    const int k = int(a / (360.0f / float(segments.size())));
    // A tiny negative angle plus 360 can round to 360 itself, which would index one past the end.
    return std::min(k, int(segments.size()) - 1);
}

void PrizeWheel::SetAngle(float degrees) {
    angle_ = degrees;
    // The transform turns counter-clockwise for positive angles.
    if (rotor) rotor->transform()->SetLocalEulerAngles({0, 0, -angle_});
}

void PrizeWheel::Update() {
    if (!spinning_) return;
    elapsed_ += Time::unscaledDeltaTime();
    const float t = spinDuration > 0 ? std::min(1.0f, elapsed_ / spinDuration) : 1.0f;
    SetAngle(from_ + (to_ - from_) * Evaluate(ease, t));
    if (t < 1) return;
    // Cleared before the event, so that a listener can start the next spin.
    spinning_ = false;
    onSpinFinished.Invoke(picked_);
}

void PrizeWheel::OnCloned(const CloneMap& map) {
    for (auto& s : segments) map.Remap(s);
    map.Remap(rotor);
}

}  // namespace rt
