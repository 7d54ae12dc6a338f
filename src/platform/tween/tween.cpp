/*
 * Forwards the calls on a tween handle to the current world's manager. Each call resolves the
 * handle afresh through Get, then edits the tween's lane or record, or hands the work to the
 * manager. A handle that no longer resolves makes setters do nothing and queries return false or
 * 0.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_manager.h"

namespace rt {

namespace {
using L = TweenLanes;
}

TweenRecord* Tween::Get(TweenLanes** lanes) const {
    if (h_.generation == 0) return nullptr;
    // Find returns null where the manager's Get would create one or throw, so a stale handle is
    // harmless without a world.
    TweenManager* m = TweenManager::Find();
    TweenRecord* r = m ? m->Resolve(h_) : nullptr;
    if (r && lanes) *lanes = &m->lanes();
    return r;
}

Tween& Tween::SetEase(Ease e) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) l->SetEase(r->lane, e);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l))
        if (!l->Has(r->lane, L::kStarted)) l->delayLeft[r->lane] = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) {
        // Any negative count is stored as -1 and 0 becomes 1, so -3 is endless and 0 plays once.
        l->loops[r->lane] = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        l->SetYoyo(r->lane, type == LoopType::Yoyo);
    }
    return *this;
}

Tween& Tween::SetRealClock(bool real) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) l->SetRealClock(r->lane, real);
    return *this;
}

Tween& Tween::SetSpeed(float speed) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) l->SetSpeed(r->lane, speed > 0 ? speed : 0);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l))
        if (!l->Has(r->lane, L::kStarted)) r->relative = relative;
    return *this;
}

Tween& Tween::From() {
    // Call SetRelative first: at 2 with a relative end of 5, the target jumps to 7 and plays back
    // to 2.
    if (auto* r = Get()) TweenManager::Get().MakeFrom(*r);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto* r = Get()) {
        r->target = target;
        // The manager's kill filter reads each lane's target once, so a later change must be
        // noted.
        TweenManager::Get().NoteTarget(target);
    }
    return *this;
}

Tween& Tween::SetCallback(int which, TweenCallback cb) {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) {
        // The frame pass tests this flag, not the callback, and it must be read before cb is
        // moved.
        if (which == 1) l->Set(r->lane, L::kHasUpdate, bool(cb));
        (which == 0 ? r->onStart : which == 1 ? r->onUpdate : r->onComplete) = std::move(cb);
    }
    return *this;
}

void Tween::Pause() {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) l->Set(r->lane, L::kPaused, true);
}

void Tween::Play() {
    TweenLanes* l = nullptr;
    if (auto* r = Get(&l)) l->Set(r->lane, L::kPaused, false);
}

void Tween::Kill(bool complete) {
    if (auto* r = Get()) TweenManager::Get().Kill(*r, complete);
}

bool Tween::IsActive() const {
    auto* r = Get();
    // A record stays live until a pass notices its dead owner, so the guard is checked too.
    return r && !(r->life && !*r->life);
}

bool Tween::IsPlaying() const {
    TweenLanes* l = nullptr;
    auto* r = Get(&l);
    return r && IsActive() && !l->Has(r->lane, L::kPaused);
}

float Tween::Speed() const {
    TweenLanes* l = nullptr;
    auto* r = Get(&l);
    return r ? l->speed[r->lane] : 0;
}

long long Tween::CompletedLoops() const {
    TweenLanes* l = nullptr;
    auto* r = Get(&l);
    return r ? l->completedLoops[r->lane] : 0;
}

}  // namespace rt
