#include "platform/input/steer_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/window/screen.h"

namespace rt {

void SteerControls::SetStick(float x) {
    if (!std::isfinite(x)) x = 0;
    x = std::clamp(x, -1.0f, 1.0f);
    const float a = std::fabs(x);
    stick_ =
        a <= kStickDeadZone ? 0.0f : std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), x);
}

float SteerControls::Ramp(double held) {
    if (held >= kRampSeconds) return 1.0f;
    const float t = float(std::max(0.0, held) / kRampSeconds);
    return kRampStart + (1 - kRampStart) * t * t;
}

void SteerControls::ReleaseAll() {
    keys_[0] = keys_[1] = dpad_[0] = dpad_[1] = false;
    stick_ = 0;
}

float SteerControls::direction() const {
    float d = stick_;
    if (keys_[kLeft] || dpad_[kLeft]) d -= 1;
    if (keys_[kRight] || dpad_[kRight]) d += 1;
    return std::clamp(d, -1.0f, 1.0f);
}

// While the game holds an interface focus, a new press of a side moves it and a tap presses
// it; nothing steers, and a finger we held is lifted.
bool SteerControls::FocusKeys(Input& input) {
    using M = Input::FocusMove;
    if (focusVertical_ != 0) input.PressFocusMove(focusVertical_ > 0 ? M::Up : M::Down);
    focusVertical_ = 0;
    const float side = (keys_[kLeft] || dpad_[kLeft] ? -1.0f : 0.0f) +
                       (keys_[kRight] || dpad_[kRight] ? 1.0f : 0.0f);
    const float before = lastSide_;
    lastSide_ = side;
    if (!input.focusHeld()) return false;
    if (side != 0 && side != before) input.PressFocusMove(side < 0 ? M::Left : M::Right);
    if (tapPending_) input.PressFocusPress();
    tapPending_ = false;
    if (down_) input.PushTouch(0, TouchPhase::Up, x_, y_, false);
    down_ = false;
    heldFor_ = 0;
    return true;
}

void SteerControls::Poll(double realTime, Input& input) {
    const double dt = lastTime_ < 0 ? 0 : std::max(0.0, realTime - lastTime_);
    lastTime_ = realTime;
    if (backPending_) input.PressBack();
    if (pausePending_) input.PressPause();
    backPending_ = pausePending_ = false;
    if (FocusKeys(input)) return;

    if (pointerBusy_) {
        // The mouse has finger 0: its press already ended ours (a second down ends the first
        // touch), so there is nothing to lift.
        down_ = false;
        tapPending_ = false;
        return;
    }
    const float w = float(Screen::width()), h = float(Screen::height());
    const float dir = direction();
    if (tapPending_) {
        tapPending_ = false;
        if (!down_) {  // a press that is already down has had its touch start
            input.PushTouch(0, TouchPhase::Down, w * 0.5f, h * 0.75f, false);
            input.PushTouch(0, TouchPhase::Up, w * 0.5f, h * 0.75f, false);
        }
    }
    if (dir == 0) {
        if (down_) input.PushTouch(0, TouchPhase::Up, x_, y_, false);
        down_ = false;
        heldFor_ = 0;
        return;
    }
    if (!down_) {
        down_ = true;
        heldFor_ = 0;
        x_ = w * 0.5f;
        y_ = h * 0.75f;
        input.PushTouch(0, TouchPhase::Down, x_, y_, false);
        // Past the swipe threshold at once: a drag only counts from where it became one, so
        // without this a short press would never move anything.
        x_ += std::copysign(input.swipeStartDistancePx() + 1, dir);
        input.PushTouch(0, TouchPhase::Move, x_, y_, false);
        return;
    }
    // The slide over this frame at the ramp's mean speed across it, so the distance a hold
    // covers does not depend on the frame rate.
    const float ramp = 0.5f * (Ramp(heldFor_) + Ramp(heldFor_ + dt));
    heldFor_ += dt;
    const float pxPerUnit = input.dragPixelsPerUnit();
    const float fullSpeed =
        pxPerUnit > 0 ? kUnitsPerSecond * pxPerUnit : kSpeedShare * std::min(w, h);
    x_ += dir * ramp * fullSpeed * float(dt);
    // Far past the edges a drag means nothing more; keep the number sane.
    x_ = std::clamp(x_, -10 * w, 11 * w);
    input.PushTouch(0, TouchPhase::Move, x_, y_, false);
}

}  // namespace rt
