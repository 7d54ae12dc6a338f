#pragma once
// A built-in player. It taps to start, drags sideways with real gestures (touch start, swipe
// start, swipes through rt::Input) and never moves the ball itself. Each frame it picks where
// the ball should come down on the platform it is jumping to and moves the finger toward it
// by the gap it sees on screen (it never reads the game's world-per-pixel ratio); it lifts and
// presses again near a screen edge, like a thumb running out of room.
#include <cstdint>
#include <random>

#include "platform/input/touch.h"

class Platform;

enum class AutoplayMode { Off, Center, Perfect, Random };
enum class ContinueChoice { Accept, Decline };

class Autoplayer : public rt::TouchSource {
  public:
    Autoplayer(AutoplayMode mode, ContinueChoice onContinue, uint64_t seed, int screenWidth,
               int screenHeight);
    void Poll(double realTime, rt::Input& input) override;

    // Where on the next platform the ball should land (world X), as the mode chooses.
    float AimX(Platform* p);

  private:
    void Press(rt::Input& in, float x);
    void Lift(rt::Input& in);
    void Tap(rt::Input& in);

    AutoplayMode mode_;
    ContinueChoice continue_;
    std::mt19937_64 rng_;
    float width_, height_;
    bool down_ = false;
    float fingerX_ = 0;
    bool dragging_ = false;  // moved past the swipe threshold since the press
    double lastTap_ = -10;
    double now_ = 0;
    Platform* aimedAt_ = nullptr;
    float aimOffset_ = 0;
    int pressFrames_ = 0;
    bool videoPressed_ = false;  // the continue button was pressed for the offer on screen
};
