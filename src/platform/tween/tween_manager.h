#pragma once
// Runs every tween of one world, once a frame after components' Update and routines.
//
// Records live in fixed chunks (they never move, so a callback may start or kill tweens while
// the manager is inside it) and are recycled through a free list: in steady play, starting,
// running and finishing tweens allocates nothing. The pool only grows when all records are
// in use.
//
// Start values are read when a tween actually starts, after its delay, not when it is
// created: a tween queued behind another on the same target picks up where that one left it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/bits.h"
#include "platform/math/quat.h"
#include "platform/runtime/world.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"

namespace rt {

enum class TweenKind : uint8_t {
    Float,       // float field
    Vec3Field,   // Vec3 field
    ColorField,  // Color field, all four channels
    Alpha,       // alpha of a Color field
    Position,    // world position
    LocalPosition,
    PositionAxis,       // one axis of the world position
    LocalPositionAxis,  // one axis of the local position
    Scale,              // local scale
    Rotation,           // world rotation
    LocalRotation,
    ShakePosition,  // random walk around the local position
    Delay,          // no target: a delayed call
};
// A tween's mid-loop frame is found by kind * kEaseCount + easing, kept in one byte.
static_assert((unsigned(TweenKind::Delay) + 1) * kEaseCount <= 256);

// Hot state of the live tweens, field by field, one entry per place in the manager's live
// list (creation order): the frame's pass walks these arrays front to back and touches a
// record only for callbacks, guards and shakes.
struct TweenLanes {
    enum Flag : uint8_t {
        kDead = 1,
        kPaused = 2,
        kStarted = 4,
        kRealClock = 8,
        kHasUpdate = 16,
        kYoyo = 32,
        kBeyond360 = 64,  // rotation interpolated as Euler numbers
        kBackward = 128,  // yoyo on an odd loop (never a shake): plays from 1 to 0
    };
    struct Value {
        float v[4];
    };

    // What every frame of every tween reads, side by side (32 bytes).
    struct Hot {
        double loopTime;  // playing time into the current loop
        // Playing time a frame adds: the tween's clock delta times its speed, never below 0.
        // Kept for the clock deltas in `clockDelta`, worked out again when they change.
        double step;
        double loopEnd;  // duration less the rounding allowance
        float invDuration;
        uint8_t flags;  // then run: the pass reads the two as one word
        // Length (2 to 255) of the run of plain field tweens of one kind and easing, without
        // an update callback, that starts here (0: none). Such a run writes only its fields,
        // so the pass plays it in one tight loop, still in order. Found at the start of a
        // pass when `runsDirty`; a change during a pass is caught by the run's own checks
        // (kinds and places only change between passes).
        uint8_t run;
        TweenKind kind;
        uint8_t
            frame;  // kind * kEaseCount + easing: where the pass finds this tween's mid-loop frame

        Ease ease() const { return Ease(frame % kEaseCount); }
        void SetEase(Ease e) { frame = uint8_t(unsigned(kind) * kEaseCount + unsigned(e)); }
    };
    std::vector<uint32_t> record;  // pool slot
    std::vector<Hot> hot;
    std::vector<uint8_t> axis;
    std::vector<float> speed, duration, delayLeft;
    double clockDelta[2] = {0, 0};  // game, real
    std::vector<int> loops;
    std::vector<long long> completedLoops;
    // What a frame blends and where it writes.
    struct Ends {
        Value from, to;
        void* dest;  // float*, Vec3*, Color* or Transform*
    };
    std::vector<Ends> ends;
    std::vector<const bool*> alive;  // the record's life flag; null: needs no guard
    bool runsDirty = true;

    size_t size() const { return record.size(); }
    void Reserve(size_t n);
    void Push(uint32_t rec, TweenKind k, float d);
    void Move(size_t to, size_t from);
    void Resize(size_t n);

    bool Has(size_t p, Flag f) const { return hot[p].flags & f; }
    void Set(size_t p, Flag f, bool on) {
        hot[p].flags = uint8_t(on ? hot[p].flags | f : hot[p].flags & ~f);
        if (f & kHasUpdate) runsDirty = true;
    }
    void SetEase(size_t p, Ease e) {
        hot[p].SetEase(e);
        runsDirty = true;
    }
    void FindRuns();
    // Setters of what the kept step and direction follow.
    void SetSpeed(size_t p, float s) {
        speed[p] = s;
        RefreshStep(p);
    }
    void SetRealClock(size_t p, bool real) {
        Set(p, kRealClock, real);
        RefreshStep(p);
    }
    void SetYoyo(size_t p, bool yoyo) {
        Set(p, kYoyo, yoyo);
        RefreshBackward(p);
    }
    void SetCompletedLoops(size_t p, long long n) {
        completedLoops[p] = n;
        RefreshBackward(p);
    }
    void RefreshStep(size_t p) {
        double dt = clockDelta[Has(p, kRealClock) ? 1 : 0] * speed[p];
        if (dt < 0) dt = 0;
        hot[p].step = dt;
    }
    void RefreshBackward(size_t p) {
        Set(p, kBackward,
            Has(p, kYoyo) && (completedLoops[p] & 1) && hot[p].kind != TweenKind::ShakePosition);
    }
    // Takes the deltas of this frame (the steps are worked out again if they changed).
    void TakeClock(double game, double real) {
        // Bit for bit: a signed zero or a NaN step is kept as the sum would see it.
        if (rt::BitCast<uint64_t>(game) != rt::BitCast<uint64_t>(clockDelta[0]) ||
            rt::BitCast<uint64_t>(real) != rt::BitCast<uint64_t>(clockDelta[1]))
            NewClock(game, real);
    }
    void NewClock(double game, double real);
};

// What a tween keeps beside its lanes: identity, kill keys, guard, shake and callbacks.
struct TweenRecord {
    enum class State : uint8_t { Free, Live, Dead };

    uint32_t generation = 1;
    uint32_t index = 0;  // slot in the pool
    uint32_t lane = 0;   // place in the lanes while live
    State state = State::Free;
    bool relative = false;

    const void* owner = nullptr;   // the object whose life guards the target
    const void* target = nullptr;  // what KillTweensOf matches besides the owner
    std::shared_ptr<bool> life;    // null: the target needs no guard

    ShakeWalk shake;

    TweenCallback onStart, onUpdate, onComplete;
};

class TweenManager final : public System, public WorldExtension {
  public:
    // The current world's manager, made on first use.
    static TweenManager& Get();
    // The current world's manager, or null when it has none (killing needs none).
    static TweenManager* Find();

    explicit TweenManager(World& w);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Tick(FramePhase phase) override;

    // A fresh record, already live, to be filled in by the caller before the next frame.
    // dest is the float*, Vec3*, Color* or Transform* written; owner's life guards it.
    TweenRecord& Create(TweenKind kind, float duration, void* dest, const void* target,
                        const Object* owner, Tween& out);
    TweenRecord* Resolve(TweenHandle h);
    void Kill(TweenRecord& r, bool complete);
    // Turns a not yet started tween around: it will play from its end value to the current one.
    void MakeFrom(TweenRecord& r);

    // Kills every tween whose target or owner is p; returns how many.
    int KillTweensOf(const void* p, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* p) const;
    size_t ActiveCount() const;
    size_t PoolSize() const { return chunks_.size() * kChunk; }

    // Seeds the generator that gives each new shake its own seed.
    void SetShakeSeed(uint32_t seed) { shakeRng_ = seed ? seed : 1; }
    uint32_t NextShakeSeed() { return XorShift32(shakeRng_); }

    // Lets a kill by this pointer find the tween (a target set after creation).
    void NoteTarget(const void* p) { Note(p); }

    TweenLanes& lanes() { return lanes_; }
    const TweenLanes& lanes() const { return lanes_; }

    uint32_t serial() const { return serial_; }
    World& world() const { return world_; }

  private:
    static constexpr uint32_t kChunk = 256;

    TweenRecord& At(uint32_t i) const { return chunks_[i / kChunk][i % kChunk]; }
    void Grow();
    TweenRecord& RecordOf(size_t lane) const { return At(lanes_.record[lane]); }
    bool GuardFailed(size_t lane) const {
        const bool* a = lanes_.alive[lane];
        return a && !*a;
    }
    void AdvanceSlow(size_t lane, double dt);
    // Plays the mid-loop frames of a run of plain field tweens [i, end) up to the first one
    // that needs the full way; returns where it stopped.
    size_t PlayRun(size_t i, size_t end);
    // The mid-loop frame of one tween at progress t, its kind and easing known at compile time;
    // the pass picks one from a table by kind and easing.
    template <TweenKind K, Ease E>
    static void PlayMid(TweenManager& m, size_t lane, float t);
    using MidFrame = void (*)(TweenManager&, size_t, float);
    template <size_t... I>
    static constexpr auto MidFrames(std::index_sequence<I...>);
    // Whether no guard can have failed since every live tween's owner was last seen alive.
    bool GuardsClear() const { return Object::Deaths() == guardsSeen_; }
    void ApplyShake(size_t lane, float t);
    void ApplyRotation(size_t lane, float e);
    // After a callback: a change of the clock deltas applies to the rest of the pass.
    void CatchUpClock() {
        const Clock& c = world_.clock();
        lanes_.TakeClock(c.gameDelta, c.realDelta);
    }
    void Begin(size_t lane);
    void ApplyProgress(size_t lane, float t);
    void ApplyEnd(size_t lane);
    void Finish(size_t lane);
    void MarkDead(size_t lane);
    void Release(TweenRecord& r);
    void Compact();
    // A quick "no" for KillTweensOf, which the game calls for many objects a frame: one bit per
    // hash of each live tween's target and owner (stale bits only cost a search).
    static constexpr size_t kFilterWords = 64;
    static size_t FilterBit(const void* p) {
        uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(p));
        h ^= h >> 29;
        h *= 0x9E3779B97F4A7C15ull;
        return size_t(h >> 52);  // 12 bits: kFilterWords * 64
    }
    void Note(const void* p) {
        const size_t b = FilterBit(p);
        filter_[b / 64] |= uint64_t(1) << (b % 64);
    }
    bool MayHave(const void* p) const {
        const size_t b = FilterBit(p);
        return (filter_[b / 64] >> (b % 64)) & 1;
    }
    void CatchUpFilter();

    World& world_;
    uint32_t serial_;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::vector<uint32_t> free_;
    TweenLanes lanes_;  // in creation order: tweens run in the order they were made
    bool needsCompact_ = false;
    uint64_t filter_[kFilterWords] = {};
    size_t filtered_ = 0;  // how many of the lanes are in filter_
    // Object::Deaths() when every live lane's guard was last seen alive: while it has not
    // moved, no guard can have failed (a fresh tween with a dead owner resets it).
    uint64_t guardsSeen_ = ~uint64_t(0);
    uint32_t shakeRng_ = 0x2545F491u;
};

}  // namespace rt
