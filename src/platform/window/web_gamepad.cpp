#include "platform/window/web_gamepad.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// The standard layout's places.
enum : int {
    kButtonA = 0,
    kButtonB = 1,
    kButtonBack = 8,
    kButtonStart = 9,
    kDpadUp = 12,
    kDpadDown = 13,
    kDpadLeft = 14,
    kDpadRight = 15,
    kStandardButtons = 16,
};
}  // namespace

PadSample ReadStandardPad(bool connected, bool standardLayout, int numAxes, const double* axes,
                          int numButtons, const int* pressed) {
    PadSample s;
    s.connected = connected;
    if (!connected) return s;
    if (numAxes > 0 && axes && std::isfinite(axes[0]))
        s.stickX = float(std::clamp(axes[0], -1.0, 1.0));
    if (!standardLayout || !pressed || numButtons < kStandardButtons) return s;
    s.a = pressed[kButtonA] != 0;
    s.b = pressed[kButtonB] != 0;
    s.back = pressed[kButtonBack] != 0;
    s.start = pressed[kButtonStart] != 0;
    s.left = pressed[kDpadLeft] != 0;
    s.right = pressed[kDpadRight] != 0;
    s.up = pressed[kDpadUp] != 0;
    s.down = pressed[kDpadDown] != 0;
    return s;
}

void WebPads::Update(const PadSample* samples, int count, SteerControls* controls) {
    float stick = 0;
    bool left = false, right = false;
    for (int i = 0; i < kMaxPads; ++i) {
        const PadSample now =
            i < count && samples && samples[i].connected ? samples[i] : PadSample{};
        PadSample& was = last_[i];
        if (controls) {
            if (now.a && !was.a) controls->Tap();
            if ((now.b && !was.b) || (now.back && !was.back)) controls->Back();
            if (now.start && !was.start) controls->Pause();
            if (now.up && !was.up) controls->FocusUp();
            if (now.down && !was.down) controls->FocusDown();
        }
        was = now;
        if (std::fabs(now.stickX) > std::fabs(stick)) stick = now.stickX;
        left = left || now.left;
        right = right || now.right;
    }
    if (!controls) return;
    controls->SetStick(stick);
    controls->SetDpad(SteerControls::kLeft, left);
    controls->SetDpad(SteerControls::kRight, right);
}

int WebPads::connected() const {
    int n = 0;
    for (const PadSample& p : last_) n += p.connected ? 1 : 0;
    return n;
}

}  // namespace rt
