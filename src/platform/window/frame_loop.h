#pragma once
// One visible frame: events, pacing, the world's step (which renders), presenting, and the
// bookkeeping of --stats and --screenshot. The application calls RunFrame until it says stop.
#include <functional>
#include <string>

#include "platform/render/frame_stats.h"

namespace rt {

class World;
class Window;
class Renderer;

struct FrameLoopOptions {
    // Offscreen runs step a fixed 1/fps like headless ones, as fast as they can render, so a
    // screenshot at S seconds shows the same game state on any machine.
    bool fixedStep = false;
    double fixedDelta = 1.0 / 60;
    std::string screenshotPath;  // empty: none
    double screenshotAt = 0;     // real seconds since start-up
    FrameStats* stats = nullptr;
};

class FrameLoop {
  public:
    FrameLoop(World& world, Window& window, Renderer& renderer, FrameLoopOptions opt)
        : world_(world), window_(window), renderer_(renderer), opt_(std::move(opt)) {}

    // False once the world asked to quit or the window was closed. An unseen frame is stepped
    // (and drawn) at once and never presented, timed or pictured: a replay's fast-forward.
    bool RunFrame(bool seen = true);
    // Switches between the fixed step and the window's own pacing.
    void SetFixedStep(bool on) { opt_.fixedStep = on; }
    // Frames step as `next` says (a replay's recorded steps); empty puts the pacing back.
    void SetStepSource(std::function<double()> next) { stepSource_ = std::move(next); }
    bool screenshotTaken() const { return shotTaken_; }

  private:
    World& world_;
    Window& window_;
    Renderer& renderer_;
    FrameLoopOptions opt_;
    std::function<double()> stepSource_;
    bool shotTaken_ = false;
};

}  // namespace rt
