#pragma once
// Headless frame loop: every frame advances the real clock by exactly 1/fps s, so a run with
// the same seed and input always takes the same path.
#include "platform/runtime/world.h"

namespace rt {

class FixedStepDriver {
  public:
    static constexpr int kDefaultFps = 60;

    explicit FixedStepDriver(World& world, int fps = kDefaultFps);

    int fps() const { return fps_; }
    double step() const { return 1.0 / fps_; }
    // Out-of-range rates fall back to the default.
    void SetFps(int fps);

    // Each returns the frames it ran; all stop early once the world asked to quit.
    long long RunFrames(long long frames);
    // Whole frames covering this much real time (a partial frame counts as one).
    long long RunFor(double seconds);
    // Steps until pred() holds (checked before each frame). False if maxSeconds ran out first.
    template <class Pred>
    bool RunUntil(Pred&& pred, double maxSeconds) {
        const long long limit = FramesFor(maxSeconds);
        for (long long i = 0; i < limit; ++i) {
            if (pred()) return true;
            if (world_.quitRequested) return false;
            StepOnce();
        }
        return bool(pred());
    }

    long long framesRun() const { return frames_; }
    // Real time driven so far (frames times the step, free of summing drift).
    double elapsed() const { return elapsed_; }

  private:
    long long FramesFor(double seconds) const;
    void StepOnce();

    World& world_;
    int fps_ = kDefaultFps;
    long long frames_ = 0;
    double elapsed_ = 0;
    double elapsedBefore_ = 0;  // at the last rate change
    long long framesAtRate_ = 0;
};

}  // namespace rt
