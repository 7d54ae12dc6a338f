#include "app/visible_run.h"

#include <cstdio>

#include "platform/ui/model_preview.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/application.h"
#include "app/window_memory.h"
#include "platform/audio/audio_output.h"
#include "platform/input/input.h"
#include "platform/input/steer_controls.h"
#include "platform/render/frame_stats.h"
#include "platform/render/renderer.h"
#include "platform/services/log.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"
#include "publisher/ad_placeholder.h"

VisibleRun::VisibleRun() = default;

VisibleRun::~VisibleRun() {
    // The renderer and the audio device go before the context and SDL itself.
    loop_.reset();
    renderer_.reset();
    if (audio_) audio_->Close();
    audio_.reset();
    if (window_) window_->Close();
}

bool VisibleRun::Open(const DisplayOptions& o) {
    options_ = o;
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps allocations past its unloading; headless runs keep leak checks.
    __lsan_disable();
#endif
    window_ = std::make_unique<rt::Window>();
    rt::WindowOptions wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    wo.offscreen = o.offscreen;
    wo.fullscreen = o.fullscreen;
    if (!window_->Open(wo)) {
        window_.reset();
        return false;
    }
    return true;
}

void VisibleRun::AttachInput(rt::Input& input) {
    window_->SetTouchCallback([&input](int finger, int phase, float x, float y) {
        const rt::TouchPhase p = phase == rt::Window::kDown   ? rt::TouchPhase::Down
                                 : phase == rt::Window::kMove ? rt::TouchPhase::Move
                                                              : rt::TouchPhase::Up;
        input.PushTouch(finger, p, x, y);
    });
    window_->SetWheelCallback(
        [&input](float x, float y, float steps) { input.PushWheel(x, y, steps); });
    // Keys and controllers steer as a finger; the input owns the source, the window feeds it.
    auto controls = std::make_unique<rt::SteerControls>();
    window_->SetControls(controls.get());
    input.AddSource(std::move(controls));
}

void VisibleRun::Attach(Application& app, bool takeInput) {
    rt::World& world = app.world();
    AdPlaceholder::Create(world);  // what the stand-in kit shows as an advertisement
    renderer_ = std::make_unique<rt::Renderer>(world);
    renderer_->SetPreviews(&rt::ModelPreview::Views());
    audio_ = std::make_unique<rt::AudioOutput>();
    // Offscreen runs are for pictures and measurements: no sound.
    audio_->Open(/*silent=*/options_.offscreen);
    rt::Input& input = rt::Input::Get();
    if (takeInput) AttachInput(input);
    stats_ = std::make_unique<rt::FrameStats>();
    rt::FrameLoopOptions lo;
    // Offscreen frames step the fixed clock, so a screenshot at S seconds shows the same
    // game on any machine.
    lo.fixedStep = options_.offscreen;
    lo.fixedDelta = app.step();
    lo.screenshotPath = options_.screenshotFile;
    lo.screenshotAt = options_.screenshotAt;
    lo.stats = options_.statsFile.empty() ? nullptr : stats_.get();
    loop_ = std::make_unique<rt::FrameLoop>(world, *window_, *renderer_, lo);
}

void VisibleRun::Detach() {
    if (window_) {
        window_->SetControls(nullptr);  // the input that owns them goes with the world
        window_->SetWheelCallback({});
    }
    loop_.reset();
    renderer_.reset();
}

void VisibleRun::RememberWindow(const std::string& dataDir) {
    if (!window_ || !window_->isOpen() || window_->offscreen()) return;
    WindowMemory m;
    m.width = window_->windowedWidth();
    m.height = window_->windowedHeight();
    m.fullscreen = window_->fullscreen();
    if (m.width > 0 && m.height > 0) WindowMemoryFile::Save(dataDir, m);
}

bool VisibleRun::RunFrame() {
    return loop_ && loop_->RunFrame();
}

bool VisibleRun::RunUnseenFrame() {
    return loop_ && loop_->RunFrame(/*seen=*/false);
}

void VisibleRun::SetStepSource(std::function<double()> next) {
    if (loop_) loop_->SetStepSource(std::move(next));
}

void VisibleRun::SetFixedStep(bool on) {
    if (loop_) loop_->SetFixedStep(on);
}

bool VisibleRun::ScreenshotTaken() const {
    return loop_ && loop_->screenshotTaken();
}

bool VisibleRun::Finish() {
    bool ok = true;
    std::string why;
    if (!options_.statsFile.empty() && stats_ && !stats_->WriteJson(options_.statsFile, &why)) {
        std::fprintf(stderr, "pogward: --stats: %s\n", why.c_str());
        ok = false;
    }
    if (renderer_ && !renderer_->screenshotError().empty()) {
        std::fprintf(stderr, "pogward: --screenshot: %s\n", renderer_->screenshotError().c_str());
        ok = false;
    } else if (!options_.screenshotFile.empty() && loop_ && !loop_->screenshotTaken()) {
        std::fprintf(stderr,
                     "pogward: the run ended before --screenshot-at %.2f s; no screenshot\n",
                     options_.screenshotAt);
        ok = false;
    }
    return ok;
}
