#include "platform/tween/tween.h"

#include "platform/tween/tween_manager.h"

namespace rt {

TweenRecord* Tween::Get() const {
    if (h_.generation == 0) return nullptr;
    TweenManager* m = TweenManager::Find();
    return m ? m->Resolve(h_) : nullptr;
}

Tween& Tween::SetEase(Ease e) {
    if (auto* r = Get()) r->ease = e;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = Get())
        if (!r->started) r->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = Get()) {
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealClock(bool real) {
    if (auto* r = Get()) r->realClock = real;
    return *this;
}

Tween& Tween::SetSpeed(float speed) {
    if (auto* r = Get()) r->speed = speed > 0 ? speed : 0;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* r = Get())
        if (!r->started) r->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto* r = Get()) TweenManager::Get().MakeFrom(*r);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto* r = Get()) {
        r->target = target;
        TweenManager::Get().NoteTarget(target);
    }
    return *this;
}

Tween& Tween::SetCallback(int which, TweenCallback cb) {
    if (auto* r = Get()) {
        if (which == 1) r->hasUpdate = bool(cb);
        (which == 0 ? r->onStart : which == 1 ? r->onUpdate : r->onComplete) = std::move(cb);
    }
    return *this;
}

void Tween::Pause() {
    if (auto* r = Get()) r->paused = true;
}

void Tween::Play() {
    if (auto* r = Get()) r->paused = false;
}

void Tween::Kill(bool complete) {
    if (auto* r = Get()) TweenManager::Get().Kill(*r, complete);
}

bool Tween::IsActive() const {
    auto* r = Get();
    return r && !(r->life && !*r->life);
}

bool Tween::IsPlaying() const {
    auto* r = Get();
    return IsActive() && !r->paused;
}

float Tween::Speed() const {
    auto* r = Get();
    return r ? r->speed : 0;
}

long long Tween::CompletedLoops() const {
    auto* r = Get();
    return r ? r->completedLoops : 0;
}

}  // namespace rt
