#pragma once
// The SDL2 window with its GL ES 3.0 context, the event pump and frame pacing.
//
// Events: window focus and minimise go to World::onApplicationFocus / onApplicationPause
// (the game saves on pause), closing raises onApplicationQuit and asks the world to quit,
// F11 toggles full screen. Pointer input goes to the touch callback: the mouse and
// touchscreen fingers from SDL's finger events (SDL's mouse events made up from touches are
// ignored so a drag is not seen twice). Positions are drawable pixels from the top-left, as
// Input::PushTouch takes them; pointers are numbered as a phone numbers touches (the first
// one down is 0, see PointerSlots).
// Losing focus lifts whatever is down, so a drag cannot stay stuck.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/input/touch.h"
#include "platform/window/pointer_slots.h"
#include "platform/window/web_gamepad.h"

namespace rt {

class SteerControls;
class World;

struct WindowOptions {
    int width = 540;  // portrait, like the phones the game is made for
    int height = 960;
    bool offscreen = false;  // no display at all: SDL's offscreen driver (EGL pbuffer)
    bool resizable = true;
    bool fullscreen = false;
    std::string title = "Pogward";
};

// "WxH" (e.g. "540x960") into w and h; false for anything else or sizes out of 16..16384.
bool ParseWindowSize(std::string_view text, int& w, int& h);

class Window {
  public:
    enum Phase { kDown = 0, kMove = 1, kUp = 2 };
    using TouchFn = std::function<void(int finger, int phase, float x, float y)>;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current. On failure: one log line, false, and
    // the application carries on headless.
    bool Open(const WindowOptions& opt);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    bool offscreen() const { return offscreen_; }

    void SetTouchCallback(TouchFn fn) { touch_ = std::move(fn); }
    // Mouse wheel turns at a drawable pixel; steps > 0 scroll up.
    using WheelFn = std::function<void(float x, float y, float steps)>;
    void SetWheelCallback(WheelFn fn) { wheel_ = std::move(fn); }
    // Keys and game controllers steer through these (not owned; may be null).
    void SetControls(SteerControls* c) { controls_ = c; }
    int controllersConnected() const;
    // Handles pending events; returns false once the window was asked to close.
    bool PollEvents(World& world);
    // Shows the frame just drawn.
    void Present();
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Drawable pixels (what the interface and hit testing use).
    int width() const { return width_; }
    int height() const { return height_; }
    // The size in window coordinates the last time the window was not full screen.
    int windowedWidth() const { return windowedW_; }
    int windowedHeight() const { return windowedH_; }

    // Sleeps until the next frame is due at the world's target frame rate (60 when it asks
    // for "as fast as possible": swap intervals are not reliable, so we pace ourselves), and
    // returns the real time since the previous call, clamped to the runtime's largest step.
    double WaitForNextFrame(const World& world);
    // The pace WaitForNextFrame keeps: a minimised window nobody sees draws a few frames a
    // second, enough to notice its restore, instead of burning a core.
    static constexpr int kHiddenFrameRate = 10;
    static int FrameRateFor(int target, bool minimized) {
        if (target <= 0) target = 60;
        return minimized && target > kHiddenFrameRate ? kHiddenFrameRate : target;
    }
    bool minimized() const { return minimized_; }

    // Feeds one SDL event (tests drive this directly).
    void HandleEvent(const void* sdlEvent, World& world);

  private:
    void UpdateSize();
    void FollowDrawableSize();
    // A pointer goes down, moves or lifts: numbered, remembered and passed on.
    void Pointer(PointerSlots::Id id, int phase, float x, float y);
    void LiftEverything();
    void HandleKey(int sym, bool down, bool repeat);
    void HandlePad(const void* sdlEvent);
    void SendPadState();

    // Game controllers plugged in, by SDL instance id, with what each one pushes now.
    struct Pad {
        int32_t id = -1;
        void* controller = nullptr;  // SDL_GameController
        float stick = 0;
        bool left = false, right = false;
    };
    static constexpr int kMaxPads = 4;
    Pad pads_[kMaxPads];
    SteerControls* controls_ = nullptr;
    bool padsUp_ = false;

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    void* fence_ = nullptr;    // GLsync of the previous offscreen frame
    bool offscreen_ = false;
    bool fullscreen_ = false;
    bool minimized_ = false;
    int width_ = 0, height_ = 0;
    int windowedW_ = 0, windowedH_ = 0;
    // Just left full screen: the window is on its way back to its windowed size.
    bool restoring_ = false;
    int restoreFrames_ = 0;
    static constexpr int kRestoreFrames = 60;
    TouchFn touch_;
    WheelFn wheel_;
    PointerSlots pointers_;
    float pointerX_[kMaxFingers] = {}, pointerY_[kMaxFingers] = {};
    WebPads webPads_;  // the browser's controllers (the desktop reads SDL's)
    int64_t lastFrameNs_ = 0;
    int64_t nextFrameNs_ = 0;
};

}  // namespace rt
