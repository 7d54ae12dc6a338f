#pragma once
// What a run with a picture adds around the application: the window (or an offscreen
// surface), the renderer, the audio device, mouse and touch input, screenshots and frame
// statistics. Headless runs make none of it.
#include <functional>
#include <memory>
#include <string>

#include "app/display_options.h"

class Application;
namespace rt {
class Window;
class Renderer;
class AudioOutput;
class FrameStats;
class FrameLoop;
class Input;
}  // namespace rt

class VisibleRun {
  public:
    VisibleRun();
    ~VisibleRun();
    VisibleRun(const VisibleRun&) = delete;
    VisibleRun& operator=(const VisibleRun&) = delete;

    // Opens the window before the application exists (the renderer needs its context).
    // False, with one log line, when no window could be opened: the caller goes headless.
    bool Open(const DisplayOptions& o);
    // Renderer, audio and input for this application's world.
    // takeInput false: the window's mouse, touches, keys and controllers reach nothing.
    void Attach(Application& app, bool takeInput = true);
    // Frames step as `next` says (a replay's recorded steps) instead of the window's pacing.
    void SetStepSource(std::function<double()> next);
    // One shown frame; false once the window was closed or the game asked to quit.
    bool RunFrame();
    // A frame stepped at once and not shown (a replay's fast-forward).
    bool RunUnseenFrame();
    // Frames step the fixed clock (on) or follow the window's pacing (off).
    void SetFixedStep(bool on);
    // The --screenshot picture has been taken (written, or its failure reported).
    bool ScreenshotTaken() const;
    // Writes the statistics and reports a screenshot that was never taken. False on failure.
    bool Finish();
    // Remembers the window's size and full-screen state for the next start (windows only).
    void RememberWindow(const std::string& dataDir);
    // Lets go of the application's world (before the application goes).
    void Detach();

  private:
    void AttachInput(rt::Input& input);
    DisplayOptions options_;
    std::unique_ptr<rt::Window> window_;
    std::unique_ptr<rt::Renderer> renderer_;
    std::unique_ptr<rt::AudioOutput> audio_;
    std::unique_ptr<rt::FrameStats> stats_;
    std::unique_ptr<rt::FrameLoop> loop_;
};
