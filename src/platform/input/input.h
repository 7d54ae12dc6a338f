#pragma once
// Touches in, gestures out. Raw touches (from the window, a script or the autoplayer) are
// queued and turned into gestures at the start of each frame, during the input phase:
//   touch start  when a finger goes down,
//   swipe start  once it has moved kSwipeStartDistanceDp from where it went down,
//   swipe        at most once per frame while it keeps moving after that,
//   touch end    when it lifts.
// Downs and lifts go out in the order they came; a frame's moves are gathered per finger and
// sent after them, so a finger makes at most one swipe a frame and the game can divide by the
// real time between swipes.
// A touch that goes down on an interactive interface element belongs to the interface for
// its whole life and never becomes a gameplay gesture.
#include <functional>
#include <memory>
#include <vector>

#include "platform/input/gesture.h"
#include "platform/input/input_recorder.h"
#include "platform/input/touch.h"
#include "platform/runtime/event.h"
#include "platform/runtime/world.h"

namespace rt {

// How far a finger must travel before a press becomes a drag: far enough that a tap with a
// trembling finger or a mouse click stays a tap, short enough that steering feels immediate.
inline constexpr float kSwipeStartDistanceDp = 8.0f;
// Density at which one density-independent pixel is one pixel.
inline constexpr float kReferenceDpi = 160.0f;

class Input : public WorldExtension, public System {
  public:
    explicit Input(World& w);
    ~Input() override;

    // The input of the current world.
    static Input& Get() { return World::Get().Extension<Input>(); }

    // Gameplay gestures.
    Event<const Gesture&> onTouchStart;
    Event<const Gesture&> onSwipeStart;
    Event<const Gesture&> onSwipe;
    Event<const Gesture&> onTouchEnd;
    // The back button (Escape, a controller's B or Back) and the pause button (Start),
    // raised in the input phase after the frame's touches.
    Event<> onBack;
    Event<> onPause;
    // Interface focus by keyboard and controller: a move (arrows, d-pad) or a press (Enter,
    // A), raised in the input phase. While the game holds a focus (SetFocusHeld) the keys
    // move it and press it instead of steering and tapping.
    enum class FocusMove : uint8_t { Left, Right, Up, Down };
    Event<FocusMove> onFocusMove;
    Event<> onFocusPress;

    // Feeding touches: the window (mouse as finger 0, touchscreen fingers) and the autoplayer
    // call this; the touch is handled in the next input phase.
    void PushTouch(int finger, TouchPhase phase, float x, float y, bool aimed = true);
    void PressBack() { backPending_ = true; }
    // A mouse wheel turned over a pixel (origin top left): steps > 0 away from the player
    // (scroll up), fractional for smooth wheels. Handled in the next input phase.
    void PushWheel(float x, float y, float steps);
    void PressPause() { pausePending_ = true; }
    void PressFocusMove(FocusMove m) { focusMove_ = int(m); }
    void PressFocusPress() { focusPress_ = true; }
    void SetFocusHeld(bool held) { focusHeld_ = held; }
    bool focusHeld() const { return focusHeld_; }
    // Lifts every finger that is down where it is (the window lost focus, say).
    void ReleaseAllFingers();

    // Sources polled every frame. The plain pointer is not owned and must be removed before
    // it dies; the unique_ptr is kept until the world goes.
    void AddSource(TouchSource* s);
    void AddSource(std::unique_ptr<TouchSource> s);
    void RemoveSource(TouchSource* s);
    // Sees every frame's input from now on (null stops it); not owned.
    void SetRecorder(InputRecorder* r);

    // The interface layer: hitTest says whether a pixel lies on an element that takes
    // touches; every touch that goes down where it says yes is sent to sink instead, with
    // its moves and its lift. Either may be empty.
    void SetInterface(std::function<bool(float x, float y)> hitTest,
                      std::function<void(const RawTouch&)> sink);

    // Where wheel turns go: the interface scrolls what lies under the pointer.
    void SetWheelSink(std::function<void(float x, float y, float steps)> sink) {
        wheelSink_ = std::move(sink);
    }

    // Screen density for the swipe threshold (dots per inch; odd values keep the default).
    void SetScreenDpi(float dpi);
    float swipeStartDistancePx() const { return kSwipeStartDistanceDp * dpi_ / kReferenceDpi; }

    // How many pixels of drag move what the game steers one unit sideways, as the game reads
    // a drag (0: not said). Keys and sticks steer at a speed in those units, so they feel the
    // same at every window size and density.
    void SetDragPixelsPerUnit(float px) { dragPxPerUnit_ = px > 0 && px < 1e6f ? px : 0; }
    float dragPixelsPerUnit() const { return dragPxPerUnit_; }

    // State of gameplay fingers (touches claimed by the interface are not counted).
    bool IsFingerDown(int finger) const;
    Vec2 FingerPosition(int finger) const;  // last known, also after it lifted
    int fingersDown() const;

    void Tick(FramePhase phase) override;

  private:
    struct Finger {
        bool down = false;
        bool claimed = false;  // belongs to the interface
        bool swiping = false;
        bool moved = false;  // moved since the last gesture sent
        Vec2 start, pos, lastSent;
    };
    struct Source {
        TouchSource* source;
        double addedAt;
    };

    void Handle(const RawTouch& t);
    void Press(int i, Vec2 p, const RawTouch& t);
    void Release(int i, Vec2 p, const RawTouch& t);
    void FlushMove(int i);
    Gesture MakeGesture(int i) const;

    World& world_;
    Finger fingers_[kMaxFingers];
    std::vector<RawTouch> pending_, processing_;
    std::vector<Source> sources_;
    std::vector<std::unique_ptr<TouchSource>> owned_;
    InputRecorder* recorder_ = nullptr;
    double recorderSince_ = 0;
    std::function<bool(float, float)> hitTest_;
    std::function<void(const RawTouch&)> sink_;
    std::function<void(float, float, float)> wheelSink_;
    struct Wheel {
        float x = 0, y = 0, steps = 0;
    };
    Wheel wheel_;  // this frame's turns, gathered at the last position
    float dpi_ = kReferenceDpi;
    float dragPxPerUnit_ = 0;
    bool backPending_ = false, pausePending_ = false;
    int focusMove_ = -1;  // a FocusMove, -1 for none
    bool focusPress_ = false, focusHeld_ = false;
};

}  // namespace rt
