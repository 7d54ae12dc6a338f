#include "platform/window/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/input/steer_controls.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/window/native_window_size.h"
#include "platform/window/screen.h"

namespace rt {

namespace {

// The drawable that is really there: SDL's, rescaled when the window is not the size SDL
// believes (its drawable pixels per window unit, for dense screens, are kept).
void DrawableSize(SDL_Window* win, int& w, int& h) {
    SDL_GL_GetDrawableSize(win, &w, &h);
    int sw = 0, sh = 0, rw = 0, rh = 0;
    SDL_GetWindowSize(win, &sw, &sh);
    if (w <= 0 || h <= 0) w = sw, h = sh;
    NativeWindowSize(win, rw, rh);
    if (sw <= 0 || sh <= 0 || (rw == sw && rh == sh)) return;
    w = int(std::lround(double(w) * rw / sw));
    h = int(std::lround(double(h) * rh / sh));
}

// A steady clock, so a change of the system time cannot shorten or stretch a frame. The value
// means something only as a difference from another one.
int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Window::~Window() {
    Close();
}

// Any earlier window is closed first, so one object holds at most one window. The members are set
// only once both window and context exist, which keeps isOpen() false after every failed return.
bool Window::Open(const WindowOptions& opt) {
    Close();
    offscreen_ = opt.offscreen;
    // SDL picks its video driver when the video subsystem starts, so the variable has to be set
    // before the SDL_InitSubSystem call below.
    if (offscreen_) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The OS mouse must not be faked from touches: we read fingers ourselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction too: finger events made from the mouse would send one press through
    // Pointer twice, once as mouse and once as finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Video stays initialised once it has been: unloading the GL driver and loading it again
    // for each window costs time and leaves the driver's own allocations orphaned.
    static bool videoUp = false;
    // A failed start leaves videoUp false, so the next Open tries again; after a success the call
    // is skipped for the rest of the process.
    if (!videoUp && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) videoUp = true;
    if (!videoUp) {
        log::Warning(std::string("window: no video (") + SDL_GetError() + "); running without one");
        return false;
    }
    // Controllers are a bonus: without the subsystem the mouse and keys still play.
#if defined(__SANITIZE_ADDRESS__)
    // SDL's HIDAPI controller thread crashes the leak checker's stop-the-world at exit; the
    // sanitizer build reads controllers through evdev only.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
#endif
    // Remembered so that Close quits the subsystem only if this Open started it. SDL then queues
    // an added event for each controller already plugged in, and HandlePad opens them from there.
    padsUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // These attributes must be set before SDL_CreateWindow, because SDL uses them to choose the
    // window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags =
        SDL_WINDOW_OPENGL | (opt.resizable ? SDL_WINDOW_RESIZABLE : 0) | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* win = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, opt.width, opt.height, flags);
    if (!win) {
        log::Warning(std::string("window: cannot open a window (") + SDL_GetError() +
                     "); running without one");
        return false;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        log::Warning(std::string("window: no GL ES 3.0 context (") + SDL_GetError() +
                     "); running without a window");
        // window_ is not set yet, so Close would not find this window; it has to be destroyed
        // here.
        SDL_DestroyWindow(win);
        return false;
    }
    SDL_GL_MakeCurrent(win, ctx);
    // The swap interval belongs to the current context, so this comes after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(0);  // we pace frames ourselves
    window_ = win;
    context_ = ctx;
    windowedW_ = opt.width;
    windowedH_ = opt.height;
    UpdateSize();
    // Needs window_ set, and runs after UpdateSize so that the windowed size is known before the
    // switch.
    if (opt.fullscreen && !offscreen_) ToggleFullscreen();
    lastFrameNs_ = NowNs();
    // Due at once: the first WaitForNextFrame returns without sleeping.
    nextFrameNs_ = lastFrameNs_;
    log::Info(std::string("window: ") + (offscreen_ ? "offscreen " : "") + std::to_string(width_) +
              "x" + std::to_string(height_));
    return true;
}

// Order matters: controllers close before their subsystem quits, and the fence goes while its
// context still exists, then the context, then the window. Each handle is cleared, so a second
// call, as from the destructor after an explicit Close, finds nothing to release.
void Window::Close() {
    for (Pad& p : pads_) {
        if (p.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(p.controller));
        p = Pad{};
    }
    // Its device-watching thread ends with it, before the process's exit checks run.
    if (padsUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsUp_ = false;
    if (fence_) glDeleteSync(static_cast<GLsync>(fence_));
    fence_ = nullptr;
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    context_ = nullptr;
    window_ = nullptr;
}

void Window::UpdateSize() {
    int w = 0, h = 0;
    DrawableSize(static_cast<SDL_Window*>(window_), w, h);
    width_ = w;
    height_ = h;
    Screen::SetSize(w, h);
    SDL_Window* win = static_cast<SDL_Window*>(window_);
    const bool full = SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN;
    if (full || fullscreen_) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win, &ww, &wh);
    // Leaving full screen, the window passes through the screen's size before it is back at
    // its own: that is not a size the player chose.
    if (restoring_ && (ww != windowedW_ || wh != windowedH_)) return;
    restoring_ = false;
    windowedW_ = ww;
    windowedH_ = wh;
}

bool Window::PollEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(&e, world);
    FollowDrawableSize();
    return !world.quitRequested;
}

void Window::FollowDrawableSize() {
    if (!window_) return;
    // Full-screen switches resize the drawable after the call returns, and not every window
    // manager reports each step: the viewport and the interface follow what is there now.
    int w = 0, h = 0;
    DrawableSize(static_cast<SDL_Window*>(window_), w, h);
    if (w > 0 && h > 0 && (w != width_ || h != height_)) {
        UpdateSize();
        log::Info("window: drawable " + std::to_string(w) + "x" + std::to_string(h));
    }
    if (restoring_ && --restoreFrames_ <= 0) restoring_ = false;
}

void Window::HandleEvent(const void* ev, World& world) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
    if (!window_) {  // events fed by hand (tests): the screen size stands in
        width_ = Screen::width();
        height_ = Screen::height();
    }
    // Window coordinates to drawable pixels (they differ on high-density screens).
    auto scale = [&](float& x, float& y) {
        int ww = 0, wh = 0;
        if (window_) NativeWindowSize(static_cast<SDL_Window*>(window_), ww, wh);
        if (ww > 0 && wh > 0) {
            x *= float(width_) / float(ww);
            y *= float(height_) / float(wh);
        }
    };
    switch (e.type) {
        case SDL_QUIT:
            world.onApplicationQuit.Invoke();
            world.Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    world.onApplicationFocus.Invoke(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    LiftEverything();
                    world.onApplicationFocus.Invoke(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimized_) world.onApplicationPause.Invoke(true);
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (minimized_) world.onApplicationPause.Invoke(false);
                    minimized_ = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world.onApplicationPause.Invoke(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.onApplicationPause.Invoke(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandlePad(&e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == pointers_.mouseDown()) break;
            float x = float(e.button.x), y = float(e.button.y);
            scale(x, y);
            Pointer(PointerSlots::Mouse(), down ? kDown : kUp, x, y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || !pointers_.mouseDown()) break;
            float x = float(e.motion.x), y = float(e.motion.y);
            scale(x, y);
            Pointer(PointerSlots::Mouse(), kMove, x, y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || !wheel_) break;
            float steps = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            float x = float(e.wheel.mouseX), y = float(e.wheel.mouseY);
            scale(x, y);
            wheel_(x, y, steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int phase = e.type == SDL_FINGERDOWN ? kDown
                              : e.type == SDL_FINGERUP ? kUp
                                                       : kMove;
            Pointer(PointerSlots::Finger(e.tfinger.fingerId), phase, e.tfinger.x * float(width_),
                    e.tfinger.y * float(height_));
            break;
        }
        default:
            break;
    }
}

void Window::LiftEverything() {
    if (controls_) {
        controls_->SetPointerBusy(false);
        controls_->ReleaseAll();
    }
    // The stored state is cleared as well, or the next SendPadState would bring the old stick and
    // d-pad back. The controllers themselves stay open.
    for (Pad& p : pads_) p.stick = 0, p.left = p.right = false;
    for (int i = 0; i < kMaxFingers; ++i)
        if (pointers_.held(i)) {
            // The slot is freed before the callback runs, so code called from it already sees the
            // pointer as up. The lift is reported at the slot's last stored position.
            pointers_.Release(i);
            if (touch_) touch_(i, kUp, pointerX_[i], pointerY_[i]);
        }
}

void Window::HandleKey(int sym, bool down, bool repeat) {
    if (sym == SDLK_F11) {
        if (down && !repeat) ToggleFullscreen();
        return;
    }
    if (!controls_) return;
    switch (sym) {
        case SDLK_LEFT:
        case SDLK_a:
            controls_->SetKey(SteerControls::kLeft, down);
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            controls_->SetKey(SteerControls::kRight, down);
            break;
        case SDLK_UP:
        case SDLK_w:
            if (down) controls_->FocusUp();
            break;
        case SDLK_DOWN:
        case SDLK_s:
        case SDLK_TAB:
            if (down) controls_->FocusDown();
            break;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (down && !repeat) controls_->Tap();
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (down && !repeat) controls_->Back();
            break;
        case SDLK_PAUSE:
            if (down && !repeat) controls_->Pause();
            break;
        default:
            break;
    }
}

void Window::HandlePad(const void* ev) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is a device index here; the events that follow carry the instance id.
        SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
        if (!gc) return;
        const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
        for (Pad& p : pads_)
            if (p.controller && p.id == id) {  // already open (added twice at start-up)
                SDL_GameControllerClose(gc);
                return;
            }
        for (Pad& p : pads_)
            if (!p.controller) {
                p = Pad{id, gc};
                log::Info(std::string("controller: ") + SDL_GameControllerName(gc) + " connected");
                return;
            }
        SDL_GameControllerClose(gc);
        return;
    }
    Pad* pad = nullptr;
    const int32_t id = e.type == SDL_CONTROLLERDEVICEREMOVED ? e.cdevice.which
                       : e.type == SDL_CONTROLLERAXISMOTION  ? e.caxis.which
                                                             : e.cbutton.which;
    for (Pad& p : pads_)
        if (p.controller && p.id == id) pad = &p;
    if (!pad) return;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEREMOVED:
            // Unplugged mid-press: what it held lets go, nothing else changes.
            SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->controller));
            *pad = Pad{};
            log::Info("controller: disconnected");
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad->stick = float(e.caxis.value) / 32767.0f;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    pad->left = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    pad->right = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    if (down && controls_) controls_->FocusUp();
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    if (down && controls_) controls_->FocusDown();
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    if (down && controls_) controls_->Tap();
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                    if (down && controls_) controls_->Back();
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    if (down && controls_) controls_->Pause();
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    SendPadState();
}

// Merges all controllers into one: the stick pushed furthest wins and a d-pad side is down if any
// controller holds it. Sticks at -0.8 and 0.3 give -0.8; on a tie the earlier entry stays. With no
// controllers it sends a centred stick and both sides up.
void Window::SendPadState() {
    if (!controls_) return;
    float stick = 0;
    bool left = false, right = false;
    for (const Pad& p : pads_) {
        if (!p.controller) continue;
        if (std::fabs(p.stick) > std::fabs(stick)) stick = p.stick;
        left = left || p.left;
        right = right || p.right;
    }
    controls_->SetStick(stick);
    controls_->SetDpad(SteerControls::kLeft, left);
    controls_->SetDpad(SteerControls::kRight, right);
}

int Window::controllersConnected() const {
    int n = 0;
    for (const Pad& p : pads_) n += p.controller ? 1 : 0;
    return n;
}

void Window::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    if (!offscreen_) return;
    // An offscreen surface's swap waits for nothing, so without a limit the driver queues
    // frame after frame and then stalls for seconds to catch up. Waiting for the previous
    // frame (not this one) keeps one in flight: the next frame's game update overlaps this
    // frame's drawing.
    if (fence_) {
        // Waits at most two seconds, given in nanoseconds, and carries on whatever the result, so
        // a stuck driver cannot hold this call for ever.
        glClientWaitSync(static_cast<GLsync>(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, 2'000'000'000);
        glDeleteSync(static_cast<GLsync>(fence_));
    }
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Pushes the new fence to the GPU now, so its work can proceed while the next frame is being
    // prepared.
    glFlush();
}

void Window::ToggleFullscreen() {
    if (!window_ || offscreen_) return;
    SDL_Window* win = static_cast<SDL_Window*>(window_);
    if (!fullscreen_) {
        // Read before the switch, while the window still has its own size; leaving full screen
        // needs it.
        SDL_GetWindowSize(win, &windowedW_, &windowedH_);
    }
    fullscreen_ = !fullscreen_;
    // The desktop kind keeps the screen's current resolution instead of changing the display mode.
    SDL_SetWindowFullscreen(win, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen_) {
        // Back as large as it was (some window managers leave it screen-sized); the window
        // manager puts it back where it was.
        SDL_SetWindowSize(win, windowedW_, windowedH_);
        // Set before UpdateSize, which would otherwise record the screen's size as the windowed
        // one while the window is still shrinking.
        restoring_ = true;
        restoreFrames_ = kRestoreFrames;
    }
    UpdateSize();
    log::Info(std::string("window: full screen ") + (fullscreen_ ? "on" : "off"));
}

double Window::WaitForNextFrame(const World& world) {
    // FrameRateFor turns a target of 0 or less into 60, so the division below never meets zero. 60
    // gives a period of about 16.7 ms; a minimised window at 10 gives 100 ms.
    const int fps = FrameRateFor(world.clock().targetFrameRate, minimized_);
    const int64_t period = 1'000'000'000LL / fps;
    int64_t now = NowNs();
    if (now < nextFrameNs_) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(nextFrameNs_ - now));
        now = NowNs();
    }
    // Schedule from the ideal time, but do not try to catch up after a long stall.
    nextFrameNs_ += period;
    // At 60 frames a second, a frame due at 100 ms that wakes at 101 makes the next due at 116.7,
    // so small delays do not add up. If it wakes at 200 instead, 116.7 is already past and the
    // next is due at 216.7.
    if (nextFrameNs_ < now) nextFrameNs_ = now + period;
    double step = double(now - lastFrameNs_) / 1e9;
    lastFrameNs_ = now;
    const double maxStep = world.clock().maximumDeltaTime;
    // The clamp also covers the case where Open never set lastFrameNs_: the first step, counted
    // from 0, is cut to the largest one allowed.
    return std::min(std::max(step, 0.0), maxStep);
}

}  // namespace rt
