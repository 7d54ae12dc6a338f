#pragma once
// Keys and game-controller buttons as a finger. A held direction (arrow keys, A/D, a d-pad, a
// stick past its dead zone) presses finger 0 and slides it sideways at a drag's pace; a tap
// key (Space, Enter, a controller's A) presses and lifts it at once. The game reads these
// through the same gestures as touches and cannot tell them apart.
//
// The finger is not aimed at anything, so it never presses an interface element: it goes
// straight to gameplay. While the mouse holds finger 0 these controls stay out of its way.
// Back (Escape, B, Back) and pause (Start) go to the input's onBack and onPause.
#include "platform/input/touch.h"

namespace rt {

class SteerControls : public TouchSource {
  public:
    enum Side { kLeft = 0, kRight = 1 };

    // Keyboard and d-pad: held or not. Keys and d-pads of several devices add up.
    void SetKey(Side side, bool down) { keys_[side] = down; }
    void SetDpad(Side side, bool down) { dpad_[side] = down; }
    // A stick's x axis from -1 to 1; within the dead zone it counts as centred, and beyond it
    // the travel is rescaled so the response starts from zero.
    void SetStick(float x);
    void Tap() { tapPending_ = true; }
    void Back() { backPending_ = true; }
    void Pause() { pausePending_ = true; }
    // Up and down (arrows, d-pad) only ever move the interface focus.
    void FocusUp() { focusVertical_ = 1; }
    void FocusDown() { focusVertical_ = -1; }
    // The mouse holds finger 0: lift ours and wait.
    void SetPointerBusy(bool busy) { pointerBusy_ = busy; }
    // Everything let go (focus lost, a controller unplugged mid-press).
    void ReleaseAll();

    // -1 (left) .. 1 (right): where the controls push now.
    float direction() const;
    bool fingerDown() const { return down_; }

    void Poll(double realTime, Input& input) override;

    static constexpr float kStickDeadZone = 0.25f;
    // Full speed in the game's sideways units per second, once the game has said how many
    // drag pixels make a unit: a hold through a whole jump crosses the widest sideways step
    // of an early road, half a second of it moves the ball about one disc width.
    static constexpr float kUnitsPerSecond = 16.0f;
    // Until then, full speed as a share of the screen's shorter side per second.
    static constexpr float kSpeedShare = 0.45f;
    // From a standstill the slide starts at kRampStart of full speed and builds up, slowly at
    // first, over kRampSeconds: a tap of the key nudges and a hold steers.
    static constexpr float kRampSeconds = 0.3f;
    static constexpr float kRampStart = 0.1f;
    // The share of full speed after `held` seconds of a press.
    static float Ramp(double held);

  private:
    bool FocusKeys(Input& input);
    bool keys_[2] = {};
    bool dpad_[2] = {};
    float stick_ = 0;
    bool tapPending_ = false, backPending_ = false, pausePending_ = false;
    int focusVertical_ = 0;
    float lastSide_ = 0;  // the side held at the last poll, for the focus's key presses
    bool pointerBusy_ = false;
    bool down_ = false;
    float x_ = 0, y_ = 0;
    double lastTime_ = -1;
    double heldFor_ = 0;
};

}  // namespace rt
