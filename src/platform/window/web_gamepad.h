#pragma once
// Browser game controllers as the desktop reads its own: the left stick and the d-pad steer,
// A taps, B and Back go back, Start pauses. The browser has no controller events to speak
// of, so the page samples every controller once a frame and this turns the samples into the
// steering controls' calls: held things as they are now, presses once on their way down.
// Pure, so it is tested without a browser.
#include "platform/input/steer_controls.h"

namespace rt {

// One controller's sample in the Gamepad API's standard layout.
struct PadSample {
    bool connected = false;
    float stickX = 0;                  // left stick, -1 (left) .. 1 (right)
    bool left = false, right = false;  // d-pad
    bool up = false, down = false;     // d-pad, for the interface focus
    bool a = false, b = false, back = false, start = false;
};

// A sample from the Gamepad API's arrays. Only the "standard" layout says where things are;
// another layout gives its first axis as the stick and nothing else, so an unknown device
// cannot press a button it does not mean.
PadSample ReadStandardPad(bool connected, bool standardLayout, int numAxes, const double* axes,
                          int numButtons, const int* pressed);

class WebPads {
  public:
    static constexpr int kMaxPads = 4;
    // The frame's samples, index by index (the Gamepad API's own); a controller whose sample
    // is missing or disconnected lets go of whatever it held.
    void Update(const PadSample* samples, int count, SteerControls* controls);
    int connected() const;

  private:
    PadSample last_[kMaxPads] = {};
};

}  // namespace rt
