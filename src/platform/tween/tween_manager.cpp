#include "platform/tween/tween_manager.h"

// One frame's pass (Tick), in order:
//  1. Compact: records killed since the last pass leave the live list, keeping its order.
//  2. CatchUpClock: the lanes take the frame's game and real deltas; each tween's `step`
//     (delta times speed) is worked out again only when a delta changed.
//  3. FindRuns, when kinds, easings or update callbacks changed: neighbouring plain field
//     tweens of one kind and easing form a run the pass plays in one tight loop.
//  4. The walk, front to back over the hot lanes. A tween whose flags say "started, alive,
//     not paused, in no run" takes the short way: add its step, ease, write its field
//     through the kMid table (one entry per kind and easing). Others are looked at first:
//     dead ones are skipped, one whose owner is gone dies quietly, paused ones wait. Runs
//     go through PlayRun, and
//     starts, loop ends and zero durations through AdvanceSlow, which calls back into the
//     game. After any callback the clock and the guard word are read again, since a
//     callback may start, kill or pause tweens, or destroy their targets.
//  5. On the way out (also if a callback throws) Compact again, so the next frame starts
//     with a dense list; tweens started during the pass first play on the next frame.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"

namespace rt {

namespace {

// Floating sums of frame steps land a hair short of a duration (60 x 1/60 < 1): anything
// this close counts as reached, so a 1 s tween ends on frame 60 and not 61.
constexpr double kTimeEpsilon = 1e-6;

uint32_t g_nextSerial = 1;

// A tween's flags and run as the 16-bit word their two bytes make in memory.
constexpr uint16_t FlagsAndRun(uint8_t flags, uint8_t run) {
    if constexpr (std::endian::native == std::endian::little)
        return uint16_t(flags | run << 8);
    else
        return uint16_t(flags << 8 | run);
}

bool IsRotation(TweenKind k) {
    return k == TweenKind::Rotation || k == TweenKind::LocalRotation;
}

int Channels(TweenKind k) {
    switch (k) {
        case TweenKind::Float:
        case TweenKind::Alpha:
        case TweenKind::PositionAxis:
        case TweenKind::LocalPositionAxis:
            return 1;
        case TweenKind::ColorField:
            return 4;
        case TweenKind::Delay:
            return 0;
        default:
            return 3;
    }
}

Quat ToQuat(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
void FromQuat(Quat q, float* v) {
    v[0] = q.x;
    v[1] = q.y;
    v[2] = q.z;
    v[3] = q.w;
}
void FromVec(Vec3 p, float* v) {
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
}
Vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Sine and cosine of half an angle in degrees. Untouched axes are zero: that skips the calls
// with the very values they give (sin of a signed zero is that zero, its cosine 1).
[[gnu::always_inline]] inline void HalfSinCos(float deg, float& s, float& c) {
    if (deg == 0) {
        s = deg;
        c = 1;
        return;
    }
    const float a = deg * (kDeg2Rad * 0.5f);
    SinCos(a, s, c);
}

// Yaw * pitch * roll, the order Quat::Euler uses.
inline Quat HalfAnglesToQuat(float sx, float cx, float sy, float cy, float sz, float cz) {
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// Quat::Euler without the axis normalisation: rotations are tweened every frame.
[[gnu::always_inline]] inline Quat EulerToQuat(const float* deg) {
    float sx, cx, sy, cy, sz, cz;
    if (deg[0] == 0 && deg[2] == 0) {
        // A turn about Y alone (spinning things): the same products with the other axes'
        // exact sines (their signed zeros) and cosines (1) known, which drops the
        // multiplications by 1 and nothing else.
        HalfSinCos(deg[1], sy, cy);
        return HalfAnglesToQuat(deg[0], 1.0f, sy, cy, deg[2], 1.0f);
    }
    HalfSinCos(deg[0], sx, cx);
    HalfSinCos(deg[1], sy, cy);
    HalfSinCos(deg[2], sz, cz);
    return HalfAnglesToQuat(sx, cx, sy, cy, sz, cz);
}

// Slerp that follows the overshoot of the back easings instead of clamping it.
Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = Acos(std::min(d, 1.0f));
    float s = Sin(th);
    float wa = Sin((1 - t) * th) / s, wb = Sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

using L = TweenLanes;

// Current value of the target (rotations as Euler degrees).
void Capture(const TweenLanes& l, size_t p, float* v) {
    void* d = l.ends[p].dest;
    Transform* t = static_cast<Transform*>(d);
    switch (l.hot[p].kind) {
        case TweenKind::Float:
            v[0] = *static_cast<float*>(d);
            break;
        case TweenKind::Vec3Field:
            FromVec(*static_cast<Vec3*>(d), v);
            break;
        case TweenKind::ColorField: {
            const Color& c = *static_cast<Color*>(d);
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
            break;
        }
        case TweenKind::Alpha:
            v[0] = static_cast<Color*>(d)->a;
            break;
        case TweenKind::Position:
            FromVec(t->position(), v);
            break;
        case TweenKind::LocalPosition:
        case TweenKind::ShakePosition:
            FromVec(t->localPosition(), v);
            break;
        case TweenKind::PositionAxis:
            v[0] = t->position()[l.axis[p]];
            break;
        case TweenKind::LocalPositionAxis:
            v[0] = t->localPosition()[l.axis[p]];
            break;
        case TweenKind::Scale:
            FromVec(t->localScale(), v);
            break;
        case TweenKind::Rotation:
            FromVec(t->eulerAngles(), v);
            break;
        case TweenKind::LocalRotation:
            FromVec(t->localEulerAngles(), v);
            break;
        case TweenKind::Delay:
            break;
    }
}

void WriteRotation(TweenKind kind, Transform* t, Quat q) {
    if (kind == TweenKind::Rotation)
        t->SetRotation(q);
    else
        t->SetLocalRotation(q);
}

// A frame's rotation, made from sines and cosines or a slerp of two unit rotations: of unit
// length to rounding, and made afresh each frame, so nothing builds up to normalise away.
void WriteUnitRotation(TweenKind kind, Transform* t, Quat q) {
    if (kind == TweenKind::Rotation)
        t->SetUnitRotation(q);
    else
        t->SetUnitLocalRotation(q);
}

// Puts the value of a field or position kind on its target, channel k read as get(k) (stored
// values, or a blend of only the channels the kind writes). False for rotations, shakes and
// delays, which the callers write their own way.
template <class Get>
inline bool WritePlain(TweenKind kind, void* d, int axis, Get get) {
    Transform* t = static_cast<Transform*>(d);
    switch (kind) {
        case TweenKind::Float:
            *static_cast<float*>(d) = get(0);
            return true;
        case TweenKind::Vec3Field:
            *static_cast<Vec3*>(d) = {get(0), get(1), get(2)};
            return true;
        case TweenKind::ColorField:
            *static_cast<Color*>(d) = {get(0), get(1), get(2), get(3)};
            return true;
        case TweenKind::Alpha:
            static_cast<Color*>(d)->a = get(0);
            return true;
        case TweenKind::Position:
            t->SetPosition({get(0), get(1), get(2)});
            return true;
        case TweenKind::LocalPosition:
            t->SetLocalPosition({get(0), get(1), get(2)});
            return true;
        case TweenKind::PositionAxis: {
            const float x = get(0);
            Vec3 pos = t->position();
            pos[axis] = x;
            t->SetPosition(pos);
            return true;
        }
        case TweenKind::LocalPositionAxis: {
            const float x = get(0);
            Vec3 pos = t->localPosition();
            pos[axis] = x;
            t->SetLocalPosition(pos);
            return true;
        }
        case TweenKind::Scale:
            t->SetLocalScale({get(0), get(1), get(2)});
            return true;
        default:
            return false;
    }
}

// Puts a value on the target. Rotations take a quaternion in Fast mode, Euler degrees else.
inline void Write(const TweenLanes& l, size_t p, const float* v) {
    const TweenKind kind = l.hot[p].kind;
    void* d = l.ends[p].dest;
    if (WritePlain(kind, d, l.axis[p], [v](int k) { return v[k]; })) return;
    Transform* t = static_cast<Transform*>(d);
    switch (kind) {
        case TweenKind::ShakePosition:
            t->SetLocalPosition(ToVec(v));
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            WriteRotation(kind, t, l.Has(p, L::kBeyond360) ? EulerToQuat(v) : ToQuat(v));
            break;
        default:
            break;
    }
}

}  // namespace

TweenManager& TweenManager::Get() {
    World* w = World::Current();
    if (!w) throw std::logic_error("tweens need a current world");
    return w->Extension<TweenManager>();
}

TweenManager* TweenManager::Find() {
    World* w = World::Current();
    return w ? w->FindExtension<TweenManager>() : nullptr;
}

TweenManager::TweenManager(World& w) : world_(w), serial_(g_nextSerial++) {
    chunks_.reserve(16);
    Grow();
    world_.AddSystem(this);
}

TweenManager::~TweenManager() {
    world_.RemoveSystem(this);
}

void TweenLanes::Reserve(size_t n) {
    record.reserve(n);
    hot.reserve(n);
    axis.reserve(n);
    speed.reserve(n);
    duration.reserve(n);
    delayLeft.reserve(n);
    loops.reserve(n);
    completedLoops.reserve(n);
    ends.reserve(n);
    alive.reserve(n);
}

void TweenLanes::Push(uint32_t rec, TweenKind k, float d) {
    record.push_back(rec);
    axis.push_back(0);
    speed.push_back(1);
    duration.push_back(d > 0 ? d : 0);
    Hot h{};
    h.loopTime = 0;
    h.loopEnd = double(duration.back()) - kTimeEpsilon;
    h.invDuration = d > 0 ? 1.0f / d : 0;
    h.flags = 0;
    h.kind = k;
    h.SetEase(kDefaultEase);
    h.run = 0;
    hot.push_back(h);
    delayLeft.push_back(0);
    loops.push_back(1);
    completedLoops.push_back(0);
    ends.push_back({});
    alive.push_back(nullptr);
    runsDirty = true;
    RefreshStep(record.size() - 1);
}

void TweenLanes::Move(size_t t, size_t f) {
    record[t] = record[f];
    hot[t] = hot[f];
    axis[t] = axis[f];
    speed[t] = speed[f];
    duration[t] = duration[f];
    delayLeft[t] = delayLeft[f];
    loops[t] = loops[f];
    completedLoops[t] = completedLoops[f];
    ends[t] = ends[f];
    alive[t] = alive[f];
    runsDirty = true;
}

void TweenLanes::Resize(size_t n) {
    record.resize(n);
    hot.resize(n);
    axis.resize(n);
    speed.resize(n);
    duration.resize(n);
    delayLeft.resize(n);
    loops.resize(n);
    completedLoops.resize(n);
    ends.resize(n);
    alive.resize(n);
}

void TweenLanes::FindRuns() {
    runsDirty = false;
    uint32_t len = 0;
    for (size_t p = size(); p-- > 0;) {
        const bool plain = hot[p].kind <= TweenKind::Alpha && !(hot[p].flags & kHasUpdate);
        if (!plain)
            len = 0;
        else if (len && (hot[p].kind != hot[p + 1].kind || hot[p].frame != hot[p + 1].frame))
            len = 1;
        else
            ++len;
        hot[p].run = len > 1 ? uint8_t(std::min<uint32_t>(len, 255)) : 0;
    }
}

void TweenLanes::NewClock(double game, double real) {
    clockDelta[0] = game;
    clockDelta[1] = real;
    for (size_t p = 0; p < size(); ++p) RefreshStep(p);
}

void TweenManager::Grow() {
    const uint32_t base = uint32_t(chunks_.size()) * kChunk;
    chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
    free_.reserve(base + kChunk);
    lanes_.Reserve(base + kChunk);
    // Lowest slots on top of the free list, so tweens fill the pool in order.
    for (uint32_t i = kChunk; i-- > 0;) {
        At(base + i).index = base + i;
        free_.push_back(base + i);
    }
}

TweenRecord& TweenManager::Create(TweenKind kind, float duration, void* dest, const void* target,
                                  const Object* owner, Tween& out) {
    if (free_.empty()) Grow();
    const uint32_t idx = free_.back();
    free_.pop_back();
    TweenRecord& r = At(idx);
    const uint32_t gen = r.generation;
    r = TweenRecord{};
    r.generation = gen;
    r.index = idx;
    r.lane = uint32_t(lanes_.size());
    r.state = TweenRecord::State::Live;
    r.owner = owner;
    r.target = target;
    if (owner) r.life = owner->life();
    lanes_.Push(idx, kind, duration);
    lanes_.ends.back().dest = dest;
    lanes_.alive.back() = r.life.get();
    if (r.life && !*r.life) guardsSeen_ = ~uint64_t(0);  // born with a dead owner
    out = Tween(TweenHandle{idx, gen, serial_});
    return r;
}

TweenRecord* TweenManager::Resolve(TweenHandle h) {
    if (h.manager != serial_ || h.generation == 0 || h.index >= PoolSize()) return nullptr;
    TweenRecord& r = At(h.index);
    if (r.state != TweenRecord::State::Live || r.generation != h.generation) return nullptr;
    return &r;
}

void TweenManager::MarkDead(size_t p) {
    TweenRecord& r = RecordOf(p);
    lanes_.hot[p].flags |= L::kDead;
    r.state = TweenRecord::State::Dead;
    if (++r.generation == 0) r.generation = 1;  // stale handles stop resolving at once
    needsCompact_ = true;
}

void TweenManager::Release(TweenRecord& r) {
    r.onStart.Reset();
    r.onUpdate.Reset();
    r.onComplete.Reset();
    r.life.reset();
    r.state = TweenRecord::State::Free;
    free_.push_back(r.index);
}

void TweenManager::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    size_t w = 0;
    const size_t n = lanes_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = RecordOf(i);
        if (r.state == TweenRecord::State::Dead) {
            Release(r);
            continue;
        }
        if (w != i) lanes_.Move(w, i);
        r.lane = uint32_t(w++);
    }
    lanes_.Resize(w);
    // Built again from the survivors at the next kill.
    std::fill(std::begin(filter_), std::end(filter_), 0);
    filtered_ = 0;
}

void TweenManager::CatchUpFilter() {
    for (; filtered_ < lanes_.size(); ++filtered_) {
        const TweenRecord& r = RecordOf(filtered_);
        Note(r.target);
        Note(r.owner);
    }
}

inline void TweenManager::ApplyShake(size_t p, float t) {
    // A shake plays at an even pace; the fade-out is its easing.
    Transform* tr = static_cast<Transform*>(lanes_.ends[p].dest);
    tr->SetLocalPosition(ToVec(lanes_.ends[p].from.v) + RecordOf(p).shake.OffsetAt(t));
}

inline void TweenManager::ApplyRotation(size_t p, float e) {
    const float* from = lanes_.ends[p].from.v;
    const float* to = lanes_.ends[p].to.v;
    Transform* tr = static_cast<Transform*>(lanes_.ends[p].dest);
    auto blend = [&](int i) { return from[i] + (to[i] - from[i]) * e; };
    const TweenKind kind = lanes_.hot[p].kind;
    if (lanes_.Has(p, L::kBeyond360)) {
        const float v[3] = {blend(0), blend(1), blend(2)};
        WriteUnitRotation(kind, tr, EulerToQuat(v));
    } else {
        WriteUnitRotation(kind, tr, SlerpUnclamped(ToQuat(from), ToQuat(to), e));
    }
}

template <TweenKind K, Ease E>
void TweenManager::PlayMid(TweenManager& m, size_t i, float t) {
    if constexpr (K == TweenKind::ShakePosition) {
        m.ApplyShake(i, t);  // even pace: the fade-out is its easing
    } else if constexpr (K != TweenKind::Delay) {
        // Each kind blends only the channels it writes (the same per-channel sums as a
        // four-channel blend, so the same values as ApplyProgress).
        const float e = EvaluateAs<E>(t);
        if constexpr (K == TweenKind::Rotation || K == TweenKind::LocalRotation) {
            m.ApplyRotation(i, e);
        } else {
            const TweenLanes::Ends& ends = m.lanes_.ends[i];
            const float* from = ends.from.v;
            const float* to = ends.to.v;
            WritePlain(K, ends.dest, m.lanes_.axis[i],
                       [&](int k) { return from[k] + (to[k] - from[k]) * e; });
        }
    }
}

template <size_t... I>
constexpr auto TweenManager::MidFrames(std::index_sequence<I...>) {
    return std::array<MidFrame, sizeof...(I)>{
        &PlayMid<TweenKind(I / kEaseCount), Ease(I % kEaseCount)>...};
}

void TweenManager::Tick(FramePhase phase) {
    if (phase != FramePhase::Update) return;
    Compact();
    CatchUpClock();
    // Dead records are recycled only here, between passes, never while one of their
    // callbacks may still be running.
    struct Guard {
        TweenManager* m;
        ~Guard() { m->Compact(); }
    } guard{this};
    const uint64_t deathsAtStart = Object::Deaths();
    // One entry per kind and easing.
    static constexpr auto kMid =
        MidFrames(std::make_index_sequence<(size_t(TweenKind::Delay) + 1) * kEaseCount>());
    // Tweens made by callbacks during this pass wait for the next frame. Callbacks may grow
    // the lanes, so the arrays are looked up again after each.
    if (lanes_.runsDirty) lanes_.FindRuns();
    const size_t n = lanes_.size();
    // A tween's flags and run, read as one word, of a tween that plays a plain mid-loop frame
    // on its own: started, neither dead nor paused, starting no run. Guards are read only
    // once something died since they were all last seen alive, and only callbacks can kill,
    // so this is worked out again after each (no word matches all ones).
    constexpr uint16_t kStateBits = FlagsAndRun(L::kDead | L::kPaused | L::kStarted, 0xFF);
    auto plainWord = [this] { return GuardsClear() ? FlagsAndRun(L::kStarted, 0) : 0xFFFF; };
    uint16_t plain = plainWord();
    for (size_t i = 0; i < n; ++i) {
        TweenLanes::Hot* h = &lanes_.hot[i];
        const uint8_t f = h->flags;
        uint16_t word;
        std::memcpy(&word, &h->flags, sizeof word);
        if ((word & kStateBits) != plain) {
            if (f & L::kDead) continue;
            if (GuardFailed(i)) {
                MarkDead(i);  // the target's owner is gone: drop without a word
                continue;
            }
            if (f & L::kPaused) continue;
            if (h->run) {
                // Stops at the first tween that needs more than a mid-loop frame; that one
                // takes the way below.
                const size_t stop = PlayRun(i, std::min(n, i + h->run));
                if (stop != i) {
                    i = stop - 1;
                    continue;
                }
            }
        }
        // Mid-loop frame of a running tween; starts, loop ends and instant tweens go the long
        // way (a zero duration's loop end is below any playing time).
        const double dt = h->step;
        const double lt = h->loopTime + dt;
        if (!(f & L::kStarted) || lt >= h->loopEnd) {
            AdvanceSlow(i, dt);
            CatchUpClock();
            plain = plainWord();
            continue;
        }
        h->loopTime = lt;
        float t = float(lt) * h->invDuration;
        if (f & L::kBackward) t = 1 - t;
        kMid[h->frame](*this, i, t);
        if (f & L::kHasUpdate) {
            RecordOf(i).onUpdate();
            CatchUpClock();
            plain = plainWord();
        }
    }
    // Every guard was read, or none could have failed; either holds only if nobody died meanwhile.
    if (Object::Deaths() == deathsAtStart) guardsSeen_ = deathsAtStart;
}

namespace {

template <TweenKind K, Ease E>
size_t PlayPlainRun(TweenLanes& l, size_t i, size_t end) {
    constexpr uint8_t kFrame = uint8_t(unsigned(K) * kEaseCount + unsigned(E));
    for (; i < end; ++i) {
        // Running, not paused, no update callback, same easing (a callback earlier in the pass
        // may have changed them since the runs were found).
        const uint8_t f = l.hot[i].flags;
        if ((f & (L::kDead | L::kPaused | L::kStarted | L::kHasUpdate)) != L::kStarted) break;
        if (l.hot[i].frame != kFrame) break;
        const double lt = l.hot[i].loopTime + l.hot[i].step;
        if (lt >= l.hot[i].loopEnd) break;
        l.hot[i].loopTime = lt;
        float t = float(lt) * l.hot[i].invDuration;
        if (f & L::kBackward) t = 1 - t;
        const float e = EvaluateAs<E>(t);
        const float* from = l.ends[i].from.v;
        const float* to = l.ends[i].to.v;
        void* dest = l.ends[i].dest;
        auto blend = [&](int k) { return from[k] + (to[k] - from[k]) * e; };
        if constexpr (K == TweenKind::Float)
            *static_cast<float*>(dest) = blend(0);
        else if constexpr (K == TweenKind::Vec3Field)
            *static_cast<Vec3*>(dest) = {blend(0), blend(1), blend(2)};
        else if constexpr (K == TweenKind::ColorField)
            *static_cast<Color*>(dest) = {blend(0), blend(1), blend(2), blend(3)};
        else
            static_cast<Color*>(dest)->a = blend(0);
    }
    return i;
}

}  // namespace

size_t TweenManager::PlayRun(size_t i, size_t end) {
    if (Object::Deaths() != guardsSeen_) return i;  // guards to read: one by one
    TweenLanes& l = lanes_;
    return WithEase(l.hot[i].ease(), [&]<Ease E>() {
        switch (l.hot[i].kind) {
            case TweenKind::Float:
                return PlayPlainRun<TweenKind::Float, E>(l, i, end);
            case TweenKind::Vec3Field:
                return PlayPlainRun<TweenKind::Vec3Field, E>(l, i, end);
            case TweenKind::ColorField:
                return PlayPlainRun<TweenKind::ColorField, E>(l, i, end);
            default:
                return PlayPlainRun<TweenKind::Alpha, E>(l, i, end);
        }
    });
}

void TweenManager::Begin(size_t p) {
    lanes_.hot[p].flags |= L::kStarted;
    const TweenKind kind = lanes_.hot[p].kind;
    TweenRecord& r = RecordOf(p);
    if (kind != TweenKind::Delay) {
        float* from = lanes_.ends[p].from.v;
        float* to = lanes_.ends[p].to.v;
        Capture(lanes_, p, from);
        const int n = Channels(kind);
        if (r.relative && kind != TweenKind::ShakePosition)
            for (int i = 0; i < n; ++i) to[i] += from[i];
        if (IsRotation(kind) && !lanes_.Has(p, L::kBeyond360)) {
            // Shortest way: interpolate orientations, starting from the exact current one.
            Transform* t = static_cast<Transform*>(lanes_.ends[p].dest);
            Quat start = kind == TweenKind::Rotation ? t->rotation() : t->localRotation();
            FromQuat(start, from);
            FromQuat(Quat::Euler(ToVec(to)), to);
        }
        if (kind == TweenKind::ShakePosition) r.shake.Reset();
    }
    if (r.onStart) r.onStart();
}

void TweenManager::MakeFrom(TweenRecord& r) {
    const size_t p = r.lane;
    const TweenKind kind = lanes_.hot[p].kind;
    if (lanes_.Has(p, L::kStarted) || kind == TweenKind::Delay || kind == TweenKind::ShakePosition)
        return;
    if (GuardFailed(p)) return;
    float current[4] = {};
    Capture(lanes_, p, current);
    float* to = lanes_.ends[p].to.v;
    if (r.relative) {
        for (int i = 0; i < 4; ++i) to[i] += current[i];
        r.relative = false;
    }
    if (IsRotation(kind))
        WriteRotation(kind, static_cast<Transform*>(lanes_.ends[p].dest), Quat::Euler(ToVec(to)));
    else
        Write(lanes_, p, to);
    std::copy(current, current + 4, to);
}

// One switch on the kind: each interpolates only the channels it writes (the same per-channel
// sums as a four-channel blend, so the same values).
inline void TweenManager::ApplyProgress(size_t p, float t) {
    const float* from = lanes_.ends[p].from.v;
    const float* to = lanes_.ends[p].to.v;
    void* dest = lanes_.ends[p].dest;
    Transform* tr = static_cast<Transform*>(dest);
    auto blend = [&](int i, float e) { return from[i] + (to[i] - from[i]) * e; };
    auto blend3 = [&](float e) { return Vec3{blend(0, e), blend(1, e), blend(2, e)}; };
    const TweenKind kind = lanes_.hot[p].kind;
    switch (kind) {
        case TweenKind::Delay:
            return;
        case TweenKind::Float:
            *static_cast<float*>(dest) = blend(0, Evaluate(lanes_.hot[p].ease(), t));
            return;
        case TweenKind::Alpha:
            static_cast<Color*>(dest)->a = blend(0, Evaluate(lanes_.hot[p].ease(), t));
            return;
        case TweenKind::Vec3Field:
            *static_cast<Vec3*>(dest) = blend3(Evaluate(lanes_.hot[p].ease(), t));
            return;
        case TweenKind::ColorField: {
            const float e = Evaluate(lanes_.hot[p].ease(), t);
            *static_cast<Color*>(dest) = {blend(0, e), blend(1, e), blend(2, e), blend(3, e)};
            return;
        }
        case TweenKind::Position:
            tr->SetPosition(blend3(Evaluate(lanes_.hot[p].ease(), t)));
            return;
        case TweenKind::LocalPosition:
            tr->SetLocalPosition(blend3(Evaluate(lanes_.hot[p].ease(), t)));
            return;
        case TweenKind::PositionAxis: {
            const float x = blend(0, Evaluate(lanes_.hot[p].ease(), t));
            Vec3 pos = tr->position();
            pos[lanes_.axis[p]] = x;
            tr->SetPosition(pos);
            return;
        }
        case TweenKind::LocalPositionAxis: {
            const float x = blend(0, Evaluate(lanes_.hot[p].ease(), t));
            Vec3 pos = tr->localPosition();
            pos[lanes_.axis[p]] = x;
            tr->SetLocalPosition(pos);
            return;
        }
        case TweenKind::Scale:
            tr->SetLocalScale(blend3(Evaluate(lanes_.hot[p].ease(), t)));
            return;
        case TweenKind::ShakePosition:
            ApplyShake(p, t);
            return;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            ApplyRotation(p, Evaluate(lanes_.hot[p].ease(), t));
            return;
    }
}

void TweenManager::ApplyEnd(size_t p) {
    const TweenKind kind = lanes_.hot[p].kind;
    if (kind == TweenKind::Delay) return;
    // An even count of forth-and-back loops ends where it began; a shake always does.
    const int loops = lanes_.loops[p];
    const bool atStart = kind == TweenKind::ShakePosition ||
                         (lanes_.Has(p, L::kYoyo) && loops > 0 && loops % 2 == 0);
    Write(lanes_, p, atStart ? lanes_.ends[p].from.v : lanes_.ends[p].to.v);
}

void TweenManager::Finish(size_t p) {
    if (GuardFailed(p)) {
        MarkDead(p);
        return;
    }
    ApplyEnd(p);
    lanes_.SetCompletedLoops(p, lanes_.loops[p]);
    const bool hasUpdate = lanes_.Has(p, L::kHasUpdate);
    MarkDead(p);
    // The record keeps its callbacks until the end of the frame's pass.
    TweenRecord& r = RecordOf(p);
    if (hasUpdate) r.onUpdate();
    if (r.onComplete) r.onComplete();
}

void TweenManager::AdvanceSlow(size_t p, double dt) {
    if (!lanes_.Has(p, L::kStarted)) {
        if (lanes_.delayLeft[p] > 0) {
            lanes_.delayLeft[p] -= float(dt);
            if (lanes_.delayLeft[p] > kTimeEpsilon) return;
            dt = std::max(0.0, -double(lanes_.delayLeft[p]));  // the part past the delay
            lanes_.delayLeft[p] = 0;
        }
        Begin(p);
        if (lanes_.Has(p, L::kDead)) return;
    }
    const double d = lanes_.duration[p];
    if (d <= 0) {
        if (lanes_.loops[p] >= 0) return Finish(p);
        ApplyEnd(p);  // endless and instant: sits on its end value
        if (lanes_.Has(p, L::kHasUpdate)) RecordOf(p).onUpdate();
        return;
    }
    double& loopTime = lanes_.hot[p].loopTime;
    loopTime += dt;
    if (loopTime >= d - kTimeEpsilon) {
        // One or more loops ended this frame (a long step may span several).
        const double n = std::floor((loopTime + kTimeEpsilon) / d);
        loopTime = std::max(0.0, loopTime - n * d);
        lanes_.SetCompletedLoops(p, lanes_.completedLoops[p] + (long long)n);
        if (lanes_.loops[p] >= 0 && lanes_.completedLoops[p] >= lanes_.loops[p]) return Finish(p);
        if (lanes_.hot[p].kind == TweenKind::ShakePosition) RecordOf(p).shake.Reset();
    }
    float t = float(loopTime) * lanes_.hot[p].invDuration;
    if (lanes_.Has(p, L::kBackward)) t = 1 - t;
    ApplyProgress(p, t);
    if (lanes_.Has(p, L::kHasUpdate)) RecordOf(p).onUpdate();
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (r.state != TweenRecord::State::Live) return;
    const size_t p = r.lane;
    if (complete && lanes_.loops[p] >= 0) {
        if (!lanes_.Has(p, L::kStarted) && !GuardFailed(p)) {
            Begin(p);
            if (r.state != TweenRecord::State::Live) return;
        }
        Finish(p);
        return;
    }
    MarkDead(p);
}

int TweenManager::KillTweensOf(const void* p, bool complete) {
    if (!p) return 0;
    CatchUpFilter();
    if (!MayHave(p)) return 0;
    int n = 0;
    const size_t count = lanes_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = RecordOf(i);
        if (r.state != TweenRecord::State::Live) continue;
        if (r.target != p && r.owner != p) continue;
        Kill(r, complete);
        ++n;
    }
    return n;
}

void TweenManager::KillAll(bool complete) {
    const size_t count = lanes_.size();
    for (size_t i = 0; i < count; ++i) Kill(RecordOf(i), complete);
}

bool TweenManager::IsTweening(const void* p) const {
    const size_t count = lanes_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenRecord& r = RecordOf(i);
        if (r.state == TweenRecord::State::Live && (r.target == p || r.owner == p) &&
            !GuardFailed(i))
            return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    const size_t count = lanes_.size();
    for (size_t i = 0; i < count; ++i)
        if (!(lanes_.hot[i].flags & L::kDead)) ++n;
    return n;
}

}  // namespace rt
