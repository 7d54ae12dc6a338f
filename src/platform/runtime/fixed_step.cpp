/*
 * Drives the world one fixed step at a time; time requests become whole frame counts, and a quit
 * request is checked before each frame.
 */
#include "platform/runtime/fixed_step.h"

#include <cmath>

namespace rt {

FixedStepDriver::FixedStepDriver(World& world, int fps) : world_(world) {
    SetFps(fps);
}

void FixedStepDriver::SetFps(int fps) {
    fps_ = (fps >= 1 && fps <= 1000) ? fps : kDefaultFps;
    elapsedBefore_ = elapsed_;
    framesAtRate_ = 0;
}

long long FixedStepDriver::FramesFor(double seconds) const {
    if (!(seconds > 0)) return 0;
    // The slack keeps 1.0 s at 60 fps at 60 frames despite rounding.
    return (long long)std::ceil(seconds * fps_ - 1e-6);
}

void FixedStepDriver::StepOnce() {
    world_.Step(step());
    ++frames_;
    ++framesAtRate_;
    // Derived from a frame count, not summed: 30 frames at 60 fps, then 15 at 30 fps, give 0.5 +
    // 0.5 = 1.0 s.
    elapsed_ = elapsedBefore_ + double(framesAtRate_) / fps_;
}

long long FixedStepDriver::RunFrames(long long frames) {
    long long ran = 0;
    for (; ran < frames && !world_.quitRequested; ++ran) StepOnce();
    return ran;
}

long long FixedStepDriver::RunFor(double seconds) {
    return RunFrames(FramesFor(seconds));
}

}  // namespace rt
