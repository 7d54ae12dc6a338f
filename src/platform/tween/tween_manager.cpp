#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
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

// Quat::Euler without the axis normalisation: rotations are tweened every frame.
Quat EulerToQuat(const float* deg) {
    const float h = kDeg2Rad * 0.5f;
    const float sx = std::sin(deg[0] * h), cx = std::cos(deg[0] * h);
    const float sy = std::sin(deg[1] * h), cy = std::cos(deg[1] * h);
    const float sz = std::sin(deg[2] * h), cz = std::cos(deg[2] * h);
    // Yaw * pitch * roll, the order Quat::Euler uses.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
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
    float th = std::acos(std::min(d, 1.0f));
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Current value of the target (rotations as Euler degrees).
void Capture(const TweenRecord& r, float* v) {
    Transform* t = r.transform;
    switch (r.kind) {
        case TweenKind::Float:
            v[0] = *static_cast<float*>(r.field);
            break;
        case TweenKind::Vec3Field:
            FromVec(*static_cast<Vec3*>(r.field), v);
            break;
        case TweenKind::ColorField: {
            const Color& c = *static_cast<Color*>(r.field);
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
            break;
        }
        case TweenKind::Alpha:
            v[0] = static_cast<Color*>(r.field)->a;
            break;
        case TweenKind::Position:
            FromVec(t->position(), v);
            break;
        case TweenKind::LocalPosition:
        case TweenKind::ShakePosition:
            FromVec(t->localPosition(), v);
            break;
        case TweenKind::PositionAxis:
            v[0] = t->position()[r.axis];
            break;
        case TweenKind::LocalPositionAxis:
            v[0] = t->localPosition()[r.axis];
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

void WriteRotation(const TweenRecord& r, Quat q) {
    if (r.kind == TweenKind::Rotation)
        r.transform->SetRotation(q);
    else
        r.transform->SetLocalRotation(q);
}

// Puts a value on the target. Rotations take a quaternion in Fast mode, Euler degrees else.
void Write(const TweenRecord& r, const float* v) {
    Transform* t = r.transform;
    switch (r.kind) {
        case TweenKind::Float:
            *static_cast<float*>(r.field) = v[0];
            break;
        case TweenKind::Vec3Field:
            *static_cast<Vec3*>(r.field) = ToVec(v);
            break;
        case TweenKind::ColorField:
            *static_cast<Color*>(r.field) = {v[0], v[1], v[2], v[3]};
            break;
        case TweenKind::Alpha:
            static_cast<Color*>(r.field)->a = v[0];
            break;
        case TweenKind::Position:
            t->SetPosition(ToVec(v));
            break;
        case TweenKind::LocalPosition:
        case TweenKind::ShakePosition:
            t->SetLocalPosition(ToVec(v));
            break;
        case TweenKind::PositionAxis: {
            Vec3 p = t->position();
            p[r.axis] = v[0];
            t->SetPosition(p);
            break;
        }
        case TweenKind::LocalPositionAxis: {
            Vec3 p = t->localPosition();
            p[r.axis] = v[0];
            t->SetLocalPosition(p);
            break;
        }
        case TweenKind::Scale:
            t->SetLocalScale(ToVec(v));
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            WriteRotation(r, r.rotateMode == RotateMode::Fast ? ToQuat(v) : EulerToQuat(v));
            break;
        case TweenKind::Delay:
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

void TweenManager::Grow() {
    const uint32_t base = uint32_t(chunks_.size()) * kChunk;
    chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
    free_.reserve(base + kChunk);
    live_.reserve(base + kChunk);
    // Lowest slots on top of the free list, so tweens fill the pool in order.
    for (uint32_t i = kChunk; i-- > 0;) {
        At(base + i).index = base + i;
        free_.push_back(base + i);
    }
}

TweenRecord& TweenManager::Create(TweenKind kind, float duration, Tween& out) {
    if (free_.empty()) Grow();
    const uint32_t idx = free_.back();
    free_.pop_back();
    TweenRecord& r = At(idx);
    const uint32_t gen = r.generation;
    r = TweenRecord{};
    r.generation = gen;
    r.index = idx;
    r.state = TweenRecord::State::Live;
    r.kind = kind;
    r.duration = duration > 0 ? duration : 0;
    r.invDuration = duration > 0 ? 1.0f / duration : 0;
    live_.push_back(idx);
    out = Tween(TweenHandle{idx, gen, serial_});
    return r;
}

TweenRecord* TweenManager::Resolve(TweenHandle h) {
    if (h.manager != serial_ || h.generation == 0 || h.index >= PoolSize()) return nullptr;
    TweenRecord& r = At(h.index);
    if (r.state != TweenRecord::State::Live || r.generation != h.generation) return nullptr;
    return &r;
}

void TweenManager::MarkDead(TweenRecord& r) {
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
    for (size_t i = 0; i < live_.size(); ++i) {
        TweenRecord& r = At(live_[i]);
        if (r.state == TweenRecord::State::Dead)
            Release(r);
        else
            live_[w++] = live_[i];
    }
    live_.resize(w);
    // Built again from the survivors at the next kill.
    std::fill(std::begin(filter_), std::end(filter_), 0);
    filtered_ = 0;
}

void TweenManager::CatchUpFilter() {
    for (; filtered_ < live_.size(); ++filtered_) {
        const TweenRecord& r = At(live_[filtered_]);
        Note(r.target);
        Note(r.owner);
    }
}

void TweenManager::Tick(FramePhase phase) {
    if (phase != FramePhase::Update) return;
    Compact();
    const Clock& c = world_.clock();
    // Dead records are recycled only here, between passes, never while one of their
    // callbacks may still be running.
    struct Guard {
        TweenManager* m;
        ~Guard() { m->Compact(); }
    } guard{this};
    // Tweens made by callbacks during this pass wait for the next frame.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = At(live_[i]);
        if (r.state != TweenRecord::State::Live) continue;
        if (r.life && !*r.life) {
            MarkDead(r);  // the target's owner is gone: drop without a word
            continue;
        }
        Advance(r, r.realClock ? c.realDelta : c.gameDelta);
    }
}

void TweenManager::Begin(TweenRecord& r) {
    r.started = true;
    if (r.kind != TweenKind::Delay) {
        Capture(r, r.from);
        const int n = Channels(r.kind);
        if (r.relative && r.kind != TweenKind::ShakePosition)
            for (int i = 0; i < n; ++i) r.to[i] += r.from[i];
        if (IsRotation(r.kind) && r.rotateMode == RotateMode::Fast) {
            // Shortest way: interpolate orientations, starting from the exact current one.
            Quat start = r.kind == TweenKind::Rotation ? r.transform->rotation()
                                                       : r.transform->localRotation();
            FromQuat(start, r.from);
            FromQuat(Quat::Euler(ToVec(r.to)), r.to);
        }
        if (r.kind == TweenKind::ShakePosition) r.shake.Reset();
    }
    if (r.onStart) r.onStart();
}

void TweenManager::MakeFrom(TweenRecord& r) {
    if (r.started || r.kind == TweenKind::Delay || r.kind == TweenKind::ShakePosition) return;
    if (r.life && !*r.life) return;
    float current[4] = {};
    Capture(r, current);
    if (r.relative) {
        for (int i = 0; i < 4; ++i) r.to[i] += current[i];
        r.relative = false;
    }
    if (IsRotation(r.kind))
        WriteRotation(r, Quat::Euler(ToVec(r.to)));
    else
        Write(r, r.to);
    std::copy(current, current + 4, r.to);
}

void TweenManager::ApplyProgress(TweenRecord& r, float t) {
    if (r.kind == TweenKind::Delay) return;
    float v[4];
    if (r.kind == TweenKind::ShakePosition) {
        // A shake plays at an even pace; the fade-out is its easing.
        FromVec(ToVec(r.from) + r.shake.OffsetAt(t), v);
    } else if (IsRotation(r.kind) && r.rotateMode == RotateMode::Fast) {
        FromQuat(SlerpUnclamped(ToQuat(r.from), ToQuat(r.to), Evaluate(r.ease, t)), v);
    } else {
        const float e = Evaluate(r.ease, t);
        for (int i = 0; i < 4; ++i) v[i] = r.from[i] + (r.to[i] - r.from[i]) * e;
    }
    Write(r, v);
}

void TweenManager::ApplyEnd(TweenRecord& r) {
    if (r.kind == TweenKind::Delay) return;
    // An even count of forth-and-back loops ends where it began; a shake always does.
    const bool atStart = r.kind == TweenKind::ShakePosition ||
                         (r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0);
    Write(r, atStart ? r.from : r.to);
}

void TweenManager::Finish(TweenRecord& r) {
    if (r.life && !*r.life) {
        MarkDead(r);
        return;
    }
    ApplyEnd(r);
    r.completedLoops = r.loops;
    MarkDead(r);
    // The record keeps its callbacks until the end of the frame's pass.
    if (r.hasUpdate) r.onUpdate();
    if (r.onComplete) r.onComplete();
}

void TweenManager::Advance(TweenRecord& r, double dt) {
    if (r.paused) return;
    dt *= r.speed;
    if (dt < 0) dt = 0;
    if (!r.started) {
        if (r.delayLeft > 0) {
            r.delayLeft -= float(dt);
            if (r.delayLeft > kTimeEpsilon) return;
            dt = std::max(0.0, -double(r.delayLeft));  // the part of the step past the delay
            r.delayLeft = 0;
        }
        Begin(r);
        if (r.state != TweenRecord::State::Live) return;
    }
    const double d = r.duration;
    if (d <= 0) {
        if (r.loops >= 0) return Finish(r);
        ApplyEnd(r);  // endless and instant: sits on its end value
        if (r.hasUpdate) r.onUpdate();
        return;
    }
    r.loopTime += dt;
    if (r.loopTime >= d - kTimeEpsilon) {
        // One or more loops ended this frame (a long step may span several).
        const double n = std::floor((r.loopTime + kTimeEpsilon) / d);
        r.loopTime = std::max(0.0, r.loopTime - n * d);
        r.completedLoops += (long long)n;
        if (r.loops >= 0 && r.completedLoops >= r.loops) return Finish(r);
        if (r.kind == TweenKind::ShakePosition) r.shake.Reset();
    }
    float t = float(r.loopTime) * r.invDuration;
    const bool backward = r.loopType == LoopType::Yoyo && (r.completedLoops & 1) &&
                          r.kind != TweenKind::ShakePosition;
    if (backward) t = 1 - t;
    ApplyProgress(r, t);
    if (r.hasUpdate) r.onUpdate();
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (r.state != TweenRecord::State::Live) return;
    if (complete && r.loops >= 0) {
        if (!r.started && !(r.life && !*r.life)) {
            Begin(r);
            if (r.state != TweenRecord::State::Live) return;
        }
        Finish(r);
        return;
    }
    MarkDead(r);
}

int TweenManager::KillTweensOf(const void* p, bool complete) {
    if (!p) return 0;
    CatchUpFilter();
    if (!MayHave(p)) return 0;
    int n = 0;
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = At(live_[i]);
        if (r.state != TweenRecord::State::Live) continue;
        if (r.target != p && r.owner != p) continue;
        Kill(r, complete);
        ++n;
    }
    return n;
}

void TweenManager::KillAll(bool complete) {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) Kill(At(live_[i]), complete);
}

bool TweenManager::IsTweening(const void* p) const {
    for (uint32_t i : live_) {
        const TweenRecord& r = At(i);
        if (r.state == TweenRecord::State::Live && (r.target == p || r.owner == p) &&
            !(r.life && !*r.life))
            return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (uint32_t i : live_)
        if (At(i).state == TweenRecord::State::Live) ++n;
    return n;
}

}  // namespace rt
