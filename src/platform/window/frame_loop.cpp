#include "platform/window/frame_loop.h"

#include <chrono>

#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/window/window.h"

namespace rt {

bool FrameLoop::RunFrame(bool seen) {
    if (!window_.PollEvents(world_)) return false;
    if (!seen) {
        world_.Step(stepSource_ ? stepSource_() : opt_.fixedDelta);
        return !world_.quitRequested;
    }
    double dt = opt_.fixedStep ? opt_.fixedDelta : window_.WaitForNextFrame(world_);
    if (stepSource_) dt = stepSource_();  // after the wait, so a replay keeps its pace
    if (!opt_.screenshotPath.empty() && !shotTaken_ &&
        world_.clock().realTime + dt >= opt_.screenshotAt) {
        renderer_.RequestScreenshot(opt_.screenshotPath);
        shotTaken_ = true;
    }
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    world_.Step(dt);
    const auto t1 = Clock::now();
    window_.Present();  // a software driver does much of its drawing here
    const auto t2 = Clock::now();
    if (opt_.stats) {
        const double stepMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double presentMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
        const double renderMs = renderer_.lastRenderMs();
        opt_.stats->Add(std::max(0.0, stepMs - renderMs), renderMs + presentMs);
    }
    return !world_.quitRequested;
}

}  // namespace rt
