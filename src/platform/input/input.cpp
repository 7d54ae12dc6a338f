#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr size_t kQueueReserve = 64;
}

Input::Input(World& w) : world_(w) {
    pending_.reserve(kQueueReserve);
    processing_.reserve(kQueueReserve);
    world_.AddSystem(this);
}

Input::~Input() {
    world_.RemoveSystem(this);
}

void Input::PushTouch(int finger, TouchPhase phase, float x, float y, bool aimed) {
    // Handle indexes fingers_ with this number unchecked, so a bad one must stop here. A NaN
    // position would compare unequal even to itself and so look like movement.
    if (finger < 0 || finger >= kMaxFingers || !std::isfinite(x) || !std::isfinite(y)) return;
    pending_.push_back({finger, phase, x, y, aimed});
}

void Input::PushWheel(float x, float y, float steps) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(steps) || steps == 0) return;
    wheel_.x = x;
    wheel_.y = y;
    // Steps add up while the position is overwritten: 1 and then 0.5 give one turn of 1.5, and 1
    // and then -1 cancel, so Tick sends nothing.
    wheel_.steps += steps;
}

void Input::ReleaseAllFingers() {
    for (int i = 0; i < kMaxFingers; ++i) {
        // Claimed fingers are down too as far as the sources know.
        if (fingers_[i].down) PushTouch(i, TouchPhase::Up, fingers_[i].pos.x, fingers_[i].pos.y);
    }
}

void Input::AddSource(TouchSource* s) {
    if (s) sources_.push_back({s, world_.clock().realTime});
}

void Input::AddSource(std::unique_ptr<TouchSource> s) {
    if (!s) return;
    AddSource(s.get());
    owned_.push_back(std::move(s));
}

void Input::RemoveSource(TouchSource* s) {
    // Drop the polled pointer before owned_ destroys the object, so the list keeps no dangling
    // entry.
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&](const Source& e) { return e.source == s; }),
                   sources_.end());
    owned_.erase(
        std::remove_if(owned_.begin(), owned_.end(),
                       [&](const std::unique_ptr<TouchSource>& p) { return p.get() == s; }),
        owned_.end());
}

void Input::SetRecorder(InputRecorder* r) {
    recorder_ = r;
    recorderSince_ = world_.clock().realTime;
}

void Input::SetInterface(std::function<bool(float, float)> hitTest,
                         std::function<void(const RawTouch&)> sink) {
    hitTest_ = std::move(hitTest);
    sink_ = std::move(sink);
}

void Input::SetScreenDpi(float dpi) {
    if (std::isfinite(dpi) && dpi > 0) dpi_ = dpi;
}

bool Input::IsFingerDown(int finger) const {
    if (finger < 0 || finger >= kMaxFingers) return false;
    return fingers_[finger].down && !fingers_[finger].claimed;
}

Vec2 Input::FingerPosition(int finger) const {
    if (finger < 0 || finger >= kMaxFingers) return {};
    return fingers_[finger].pos;
}

int Input::fingersDown() const {
    int n = 0;
    for (int i = 0; i < kMaxFingers; ++i) n += IsFingerDown(i) ? 1 : 0;
    return n;
}

void Input::Tick(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const double now = world_.clock().realTime;
    for (size_t i = 0; i < sources_.size(); ++i)
        sources_[i].source->Poll(now - sources_[i].addedAt, *this);
    // Touches pushed by listeners while this frame's run wait for the next frame.
    std::swap(pending_, processing_);
    if (recorder_) {
        InputFrame f;
        f.time = now - recorderSince_;
        f.delta = world_.clock().realDelta;
        f.touches = processing_.data();
        f.touchCount = processing_.size();
        f.wheelX = wheel_.x, f.wheelY = wheel_.y, f.wheelSteps = wheel_.steps;
        f.back = backPending_, f.pause = pausePending_;
        recorder_->OnInputFrame(f);
    }
    for (const RawTouch& t : processing_) Handle(t);
    processing_.clear();
    for (int i = 0; i < kMaxFingers; ++i)
        if (fingers_[i].down && !fingers_[i].claimed && fingers_[i].moved) FlushMove(i);
    if (wheel_.steps != 0) {
        const Wheel w = wheel_;
        wheel_ = Wheel{};
        if (wheelSink_) wheelSink_(w.x, w.y, w.steps);
    }
    if (backPending_) {
        backPending_ = false;
        onBack.Invoke();
    }
    if (pausePending_) {
        pausePending_ = false;
        onPause.Invoke();
    }
    if (focusMove_ >= 0) {
        const auto m = FocusMove(focusMove_);
        focusMove_ = -1;
        onFocusMove.Invoke(m);
    }
    if (focusPress_) {
        focusPress_ = false;
        onFocusPress.Invoke();
    }
}

void Input::Handle(const RawTouch& t) {
    Finger& f = fingers_[t.finger];
    Vec2 p{t.x, t.y};
    switch (t.phase) {
        case TouchPhase::Down:
            // A second down without an up: the source lost the lift; end the old touch first.
            if (f.down)
                Release(t.finger, f.pos, RawTouch{t.finger, TouchPhase::Up, f.pos.x, f.pos.y});
            Press(t.finger, p, t);
            break;
        case TouchPhase::Move:
            if (!f.down) break;
            if (f.claimed) {
                f.pos = p;
                if (sink_) sink_(t);
            } else if (!(p == f.pos)) {
                f.pos = p;
                f.moved = true;
            }
            break;
        case TouchPhase::Up:
            if (f.down) Release(t.finger, p, t);
            break;
    }
}

void Input::Press(int i, Vec2 p, const RawTouch& t) {
    Finger& f = fingers_[i];
    f = Finger{};
    f.down = true;
    f.start = f.pos = f.lastSent = p;
    f.claimed = t.aimed && hitTest_ && hitTest_(p.x, p.y);
    if (f.claimed) {
        if (sink_) sink_(t);
        return;
    }
    onTouchStart.Invoke(MakeGesture(i));
}

void Input::Release(int i, Vec2 p, const RawTouch& t) {
    Finger& f = fingers_[i];
    f.pos = p;
    if (f.claimed) {
        f.down = false;
        if (sink_) sink_(t);
        return;
    }
    // The lift's own position counts as the last move.
    if (!(f.pos == f.lastSent)) f.moved = true;
    // Flushed while the finger is still down, so swipe listeners see it held. The touch end then
    // has a zero delta, unless the finger never reached the swipe threshold: then it carries the
    // whole way from the start.
    if (f.moved) FlushMove(i);
    f.down = false;
    onTouchEnd.Invoke(MakeGesture(i));
}

void Input::FlushMove(int i) {
    Finger& f = fingers_[i];
    f.moved = false;
    if (!f.swiping) {
        // lastSent stays put on this return, so short moves add up. The threshold is 8 pixels at
        // 160 dpi and 16 at 320.
        if ((f.pos - f.start).Length() < swipeStartDistancePx()) return;
        f.swiping = true;
        Gesture g = MakeGesture(i);
        // The delta is measured from lastSent, so the gesture must be built before this line moves
        // it.
        f.lastSent = f.pos;
        onSwipeStart.Invoke(g);
        return;
    }
    // A finger that went from 100 to 105 and back within a frame has nothing to report.
    if (f.pos == f.lastSent) return;
    Gesture g = MakeGesture(i);
    f.lastSent = f.pos;
    onSwipe.Invoke(g);
}

Gesture Input::MakeGesture(int i) const {
    const Finger& f = fingers_[i];
    Gesture g;
    g.fingerIndex = i;
    g.position = f.pos;
    g.startPosition = f.start;
    g.deltaPosition = f.pos - f.lastSent;
    return g;
}

}  // namespace rt
