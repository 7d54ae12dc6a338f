// The browser's side of rt::Window: a WebGL 2 context on the page's canvas, touch and mouse
// from html5.h, the tab's visibility as pause and resume. The browser paces frames and shows
// them when the frame callback returns, so waiting and presenting do nothing here.
//
// The browser calls the event handlers between frames; they queue what they saw and
// PollEvents hands it to the world at the start of the next frame, as the desktop pump does.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/input/steer_controls.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/window/canvas_resolution.h"
#include "platform/window/screen.h"
#include "platform/window/web_canvas.h"
#include "platform/window/window.h"

namespace rt {

namespace {

constexpr const char* kCanvas = "#canvas";
// Past this many device pixels per CSS pixel the picture gains little and a phone's GPU
// fills three times as many pixels again.
constexpr double kMaxPixelRatio = 3.0;
// Nor more pixels than the desktop's largest usual window (a 1080x1920 phone screen): a 3x
// phone would otherwise fill half as many again for a sharpness nobody sees at arm's length.
constexpr double kMaxPixels = 1080.0 * 1920.0;

enum class Kind : uint8_t { Touch, Mouse, Wheel, Key, Hidden, Shown, Lost };
// Keys the game knows, by the browser's layout-independent codes.
enum WebKey { kKeyLeft = 1, kKeyRight, kKeyTap, kKeyBack, kKeyPause, kKeyUp, kKeyDown };
struct Queued {
    Kind kind;
    int phase;
    long id;     // the browser's touch identifier
    float x, y;  // CSS pixels from the canvas's top-left
};

// Plenty for the events of one frame; past it a frame's extra moves are dropped (a down or
// an up always finds room because moves stop queueing first).
constexpr int kQueue = 256;
Queued queue[kQueue];
int queued = 0;

void Push(const Queued& q) {
    const bool move = q.kind == Kind::Wheel || ((q.kind == Kind::Touch || q.kind == Kind::Mouse) &&
                                                q.phase == Window::kMove);
    if (queued >= kQueue - (move ? 32 : 0)) return;
    queue[queued++] = q;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    const int phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Window::kDown
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Window::kMove
                                                           : Window::kUp;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        Push({Kind::Touch, phase, t.identifier, float(t.targetX), float(t.targetY)});
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const int phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? Window::kDown
                      : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? Window::kMove
                                                           : Window::kUp;
    Push({Kind::Mouse, phase, 0, float(e->targetX), float(e->targetY)});
    return EM_TRUE;
}

// Whole notches in lines or pages, pixels from touchpads at about 100 per notch; steps > 0
// scroll up as on the desktop. The turn rides in x/y, the pointer in the queue's id slots.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
    double steps = -e->deltaY;
    if (e->deltaMode == DOM_DELTA_PIXEL)
        steps /= 100.0;
    else if (e->deltaMode == DOM_DELTA_PAGE)
        steps *= 3.0;
    if (steps == 0) return EM_TRUE;
    Push({Kind::Wheel, 0, long(std::lround(steps * 1000.0)), float(e->mouse.targetX),
          float(e->mouse.targetY)});
    return EM_TRUE;  // the page itself never scrolls
}

int KeyOf(const char* code) {
    static const struct {
        const char* code;
        int key;
    } kKeys[] = {{"ArrowLeft", kKeyLeft},
                 {"KeyA", kKeyLeft},
                 {"ArrowRight", kKeyRight},
                 {"KeyD", kKeyRight},
                 {"Space", kKeyTap},
                 {"Enter", kKeyTap},
                 {"NumpadEnter", kKeyTap},
                 {"Escape", kKeyBack},
                 {"Pause", kKeyPause},
                 // Up and down only move the interface focus.
                 {"ArrowUp", kKeyUp},
                 {"KeyW", kKeyUp},
                 {"ArrowDown", kKeyDown},
                 {"KeyS", kKeyDown},
                 {"Tab", kKeyDown}};
    for (const auto& k : kKeys)
        if (std::strcmp(code, k.code) == 0) return k.key;
    return 0;
}

// phase: 1 down, 0 up, 2 a held key repeating.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    const int key = KeyOf(e->code);
    if (!key) return EM_FALSE;  // the browser's own keys (F11, reload) keep working
    const int phase = type == EMSCRIPTEN_EVENT_KEYUP ? 0 : e->repeat ? 2 : 1;
    Push({Kind::Key, phase, key, 0, 0});
    return EM_TRUE;
}

// A hidden tab gets no more frames (and may be closed next), so the pause, where the game
// saves, happens at once rather than at the next frame; the fingers lift at the next one.
bool hidden = false;
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (bool(e->hidden) == hidden) return EM_FALSE;
    hidden = e->hidden;
    if (World* w = World::Current()) w->onApplicationPause.Invoke(hidden);
    Push({hidden ? Kind::Hidden : Kind::Shown, 0, 0, 0, 0});
    return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    Push({Kind::Lost, 0, 0, 0, 0});
    return EM_FALSE;
}

double CssWidth = 1, CssHeight = 1;
double CapRatio = 1;  // the screen's pixel ratio within the limits above
CanvasResolution Buffer;
bool FixedClock = false;
double LastFrameMs = 0;

// The page's script keeps these current: the screen insets in CSS pixels (left, top, right,
// bottom) and whether a phone is held sideways (the page then covers the game with a hint).
EM_JS(void, web_insets, (double* out), {
    var a = Module.pogwardInsets || [];
    for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = +a[i] || 0;
});
EM_JS(int, web_turned, (), { return Module.pogwardTurned ? 1 : 0; });
bool turned = false;

}  // namespace

double WebCanvasCap() {
    return CapRatio;
}
double WebCanvasRatio() {
    return Buffer.ratio();
}
void WebCanvasFixedClock(bool on) {
    FixedClock = on;
    LastFrameMs = 0;
}

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& opt) {
    Close();
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    a.majorVersion = 2;
    a.minorVersion = 0;
    a.alpha = EM_FALSE;
    a.depth = EM_TRUE;
    a.stencil = EM_FALSE;
    a.antialias = EM_FALSE;
    a.premultipliedAlpha = EM_FALSE;
    a.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(kCanvas, &a);
    if (ctx <= 0) {
        log::Warning("window: this browser gives no WebGL 2 context; running without a picture");
        return false;
    }
    emscripten_webgl_make_context_current(ctx);
    context_ = reinterpret_cast<void*>(intptr_t(ctx));
    window_ = context_;
    offscreen_ = false;

    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still belong to a drag that started on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(kCanvas, nullptr, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnBlur);
    UpdateSize();
    lastFrameNs_ = int64_t(emscripten_get_now() * 1e6);
    log::Info("window: canvas " + std::to_string(width_) + "x" + std::to_string(height_));
    return true;
}

void Window::Close() {
    if (context_)
        emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(intptr_t(context_)));
    context_ = nullptr;
    window_ = nullptr;
}

// The canvas fills the page (its style says so); its drawing buffer follows the CSS size
// times the screen's pixel ratio, less when frames come late (never below the CSS size).
void Window::UpdateSize() {
    double cw = 0, ch = 0;
    emscripten_get_element_css_size(kCanvas, &cw, &ch);
    if (cw < 1 || ch < 1) cw = ch = 1;
    double cap = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    if (cw * ch * cap * cap > kMaxPixels) cap = std::max(1.0, std::sqrt(kMaxPixels / (cw * ch)));
    // A new screen (turned, resized, moved to another display) starts again from its sharpest.
    if (cap != CapRatio || cw != CssWidth || ch != CssHeight) Buffer.Reset(cap, 1.0);
    CapRatio = cap;
    // Browser frames between steps: a held clock steps many frames in one, which says
    // nothing about the display.
    const double now = emscripten_get_now();
    if (!FixedClock && LastFrameMs > 0) Buffer.Add(now - LastFrameMs);
    LastFrameMs = now;
    const double ratio = Buffer.ratio();
    const int w = std::max(16, int(cw * ratio + 0.5)), h = std::max(16, int(ch * ratio + 0.5));
    CssWidth = cw;
    CssHeight = ch;
    double in[4];
    web_insets(in);
    const double px = w / cw;
    Screen::SetInsets({float(in[0] * px), float(in[1] * px), float(in[2] * px), float(in[3] * px)});
    if (w == width_ && h == height_) return;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    width_ = w;
    height_ = h;
    Screen::SetSize(w, h);
}

bool Window::PollEvents(World& world) {
    if (window_) UpdateSize();
    // Sideways the page hides the game: it pauses as for a hidden tab.
    if (bool(web_turned()) != turned) {
        turned = !turned;
        if (turned) {
            world.onApplicationPause.Invoke(true);
            Push({Kind::Hidden, 0, 0, 0, 0});
        }
    }
    const int n = queued;
    queued = 0;
    for (int i = 0; i < n; ++i) HandleEvent(&queue[i], world);
    SendPadState();
    return !world.quitRequested;
}

void Window::HandleEvent(const void* ev, World& world) {
    const Queued& q = *static_cast<const Queued*>(ev);
    const float x = q.x * float(width_) / float(CssWidth);
    const float y = q.y * float(height_) / float(CssHeight);
    switch (q.kind) {
        case Kind::Mouse:
            if (q.phase == kMove && !pointers_.mouseDown()) break;
            if (q.phase != kMove && (q.phase == kDown) == pointers_.mouseDown()) break;
            Pointer(PointerSlots::Mouse(), q.phase, x, y);
            break;
        case Kind::Touch:
            Pointer(PointerSlots::Finger(q.id), q.phase, x, y);
            break;
        case Kind::Wheel:
            if (wheel_) wheel_(x, y, float(q.id) / 1000.0f);
            break;
        case Kind::Key:
            HandleKey(int(q.id), q.phase != 0, q.phase == 2);
            break;
        case Kind::Hidden:
            LiftEverything();
            if (controls_) controls_->ReleaseAll();
            break;
        case Kind::Shown:
            // The time spent hidden is not game time.
            lastFrameNs_ = int64_t(emscripten_get_now() * 1e6);
            break;
        case Kind::Lost:
            LiftEverything();
            if (controls_) controls_->ReleaseAll();
            break;
    }
}

void Window::LiftEverything() {
    if (controls_) controls_->SetPointerBusy(false);
    for (int i = 0; i < kMaxFingers; ++i)
        if (pointers_.held(i)) {
            pointers_.Release(i);
            if (touch_) touch_(i, kUp, pointerX_[i], pointerY_[i]);
        }
}

void Window::HandleKey(int key, bool down, bool repeat) {
    if (!controls_) return;
    switch (key) {
        case kKeyLeft:
            controls_->SetKey(SteerControls::kLeft, down);
            break;
        case kKeyRight:
            controls_->SetKey(SteerControls::kRight, down);
            break;
        case kKeyTap:
            if (down && !repeat) controls_->Tap();
            break;
        case kKeyBack:
            if (down && !repeat) controls_->Back();
            break;
        case kKeyPause:
            if (down && !repeat) controls_->Pause();
            break;
        case kKeyUp:
            if (down) controls_->FocusUp();
            break;
        case kKeyDown:
            if (down) controls_->FocusDown();
            break;
        default:
            break;
    }
}

// Controllers the browser has shown us (it shows one once a button on it was pressed).
int Window::controllersConnected() const {
    return webPads_.connected();
}

// The browser keeps no controller events: every frame reads them all afresh.
void Window::SendPadState() {
    PadSample samples[WebPads::kMaxPads];
    int count = 0;
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        count = std::min(emscripten_get_num_gamepads(), WebPads::kMaxPads);
        for (int i = 0; i < count; ++i) {
            EmscriptenGamepadEvent g;
            if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS) continue;
            samples[i] = ReadStandardPad(g.connected, std::strcmp(g.mapping, "standard") == 0,
                                         std::min(g.numAxes, 64), g.axis,
                                         std::min(g.numButtons, 64), g.digitalButton);
        }
    }
    webPads_.Update(samples, count, controls_);
}

void Window::Present() {}

// Full screen needs a user gesture: the page asks for it on a tap.
void Window::ToggleFullscreen() {}

double Window::WaitForNextFrame(const World& world) {
    const int64_t now = int64_t(emscripten_get_now() * 1e6);
    const double step = double(now - lastFrameNs_) / 1e9;
    lastFrameNs_ = now;
    return std::min(std::max(step, 0.0), double(world.clock().maximumDeltaTime));
}

}  // namespace rt

#endif  // __EMSCRIPTEN__
