#pragma once
// A running tween as game code holds it: a small value handle with fluent settings.
//
//   DOMoveY(transform(), 2.0f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] {
//       landed = true;
//   });
//
// The handle carries a generation, so one kept after its tween ended (or after the world that
// ran it was torn down) is harmless: settings do nothing and queries read "not active".
// Settings made in the frame a tween is created apply before it first runs.
#include <cstdint>
#include <utility>

#include "platform/tween/ease.h"
#include "platform/tween/inline_callback.h"

namespace rt {

enum class LoopType : uint8_t {
    Restart,  // each loop starts again from the start value
    Yoyo,     // forth, then back: 2 loops go there and back once
};

enum class RotateMode : uint8_t {
    Fast,           // shortest way to the target orientation
    FastBeyond360,  // interpolates the Euler angles as numbers: 720 on Y is two full turns
};

struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a tween
    uint32_t manager = 0;     // serial of the manager that made it
    bool operator==(const TweenHandle&) const = default;
};

struct TweenRecord;
struct TweenLanes;

class Tween {
  public:
    Tween() = default;
    explicit Tween(TweenHandle h) : h_(h) {}

    Tween& SetEase(Ease e);
    Tween& SetDelay(float seconds);
    // loops: 1 plays once, -1 (any negative) is endless and never completes.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The real clock ignores the time scale (pause menus keep animating at time scale 0).
    Tween& SetRealClock(bool real = true);
    // Playback speed of this tween alone; may change while it runs.
    Tween& SetSpeed(float speed);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given end value to the current one: the target jumps there now.
    Tween& From();
    // Extra key for KillTweensOf (delayed calls have no target of their own).
    Tween& SetTarget(const void* target);

    template <class F>
    Tween& OnStart(F&& f) {
        return SetCallback(0, TweenCallback(std::forward<F>(f)));
    }
    template <class F>
    Tween& OnUpdate(F&& f) {
        return SetCallback(1, TweenCallback(std::forward<F>(f)));
    }
    template <class F>
    Tween& OnComplete(F&& f) {
        return SetCallback(2, TweenCallback(std::forward<F>(f)));
    }

    void Pause();
    void Play();
    // Stops the tween where it is; its completion does not run. With complete, it first
    // jumps to its end and completes (an endless tween is only stopped).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;   // alive (waiting, running or paused)
    bool IsPlaying() const;  // alive and not paused
    float Speed() const;
    long long CompletedLoops() const;

    TweenHandle handle() const { return h_; }
    bool operator==(const Tween& o) const { return h_ == o.h_; }

  private:
    Tween& SetCallback(int which, TweenCallback cb);
    // The live record and its lanes, or null (lanes untouched) when the tween is gone.
    TweenRecord* Get(TweenLanes** lanes = nullptr) const;
    TweenHandle h_;
};

}  // namespace rt
