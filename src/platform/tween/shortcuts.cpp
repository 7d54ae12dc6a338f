/*
 * Starts tweens by taking a record from the manager and filling in what its kind needs. Transform
 * tweens pass through one helper and tweens of plain fields through another; both give back a
 * default-constructed Tween when the target is null. End values, axis, ease and flags live in the
 * manager's lanes, indexed by r.lane, while shake settings and the completion callback sit in the
 * record itself. Killing and querying work by target and cope with there being no manager.
 */
#include "platform/tween/shortcuts.h"

#include <cmath>

#include "platform/runtime/scene_object.h"

namespace rt {

namespace {

Tween OnTransform(Transform* t, TweenKind kind, Vec3 to, float duration, uint8_t axis = 0,
                  RotateMode mode = RotateMode::Fast) {
    Tween out;
    if (!t) return out;
    TweenManager& m = TweenManager::Get();
    TweenRecord& r = m.Create(kind, duration, t, t, t->owner(), out);
    TweenLanes& l = m.lanes();
    l.axis[r.lane] = axis;
    // Written for each transform tween, moves and scales included; only RotateMode::FastBeyond360
    // makes it true.
    l.Set(r.lane, TweenLanes::kBeyond360, mode == RotateMode::FastBeyond360);
    // The single-axis kinds put their number in v[0] whichever axis they drive: DOMoveY to 5
    // stores {5, 0, 0} with axis 1.
    float* v = l.ends[r.lane].to.v;
    v[0] = to.x, v[1] = to.y, v[2] = to.z;
    return out;
}

// The void pointer drops the field's type, so kind must match what field points at. Color serves
// here as a carrier of four floats, whatever they mean to the kind.
Tween OnField(const Object* owner, void* field, TweenKind kind, Color to, float duration) {
    Tween out;
    if (!field) return out;
    TweenManager& m = TweenManager::Get();
    TweenRecord& r = m.Create(kind, duration, field, field, owner, out);
    float* v = m.lanes().ends[r.lane].to.v;
    v[0] = to.r, v[1] = to.g, v[2] = to.b, v[3] = to.a;
    return out;
}

}  // namespace

Tween DOMove(Transform* t, Vec3 to, float d) {
    return OnTransform(t, TweenKind::Position, to, d);
}
Tween DOMoveX(Transform* t, float x, float d) {
    return OnTransform(t, TweenKind::PositionAxis, {x, 0, 0}, d, 0);
}
Tween DOMoveY(Transform* t, float y, float d) {
    return OnTransform(t, TweenKind::PositionAxis, {y, 0, 0}, d, 1);
}
Tween DOMoveZ(Transform* t, float z, float d) {
    return OnTransform(t, TweenKind::PositionAxis, {z, 0, 0}, d, 2);
}
Tween DOLocalMove(Transform* t, Vec3 to, float d) {
    return OnTransform(t, TweenKind::LocalPosition, to, d);
}
Tween DOLocalMoveX(Transform* t, float x, float d) {
    return OnTransform(t, TweenKind::LocalPositionAxis, {x, 0, 0}, d, 0);
}
Tween DOLocalMoveY(Transform* t, float y, float d) {
    return OnTransform(t, TweenKind::LocalPositionAxis, {y, 0, 0}, d, 1);
}
Tween DOLocalMoveZ(Transform* t, float z, float d) {
    return OnTransform(t, TweenKind::LocalPositionAxis, {z, 0, 0}, d, 2);
}
Tween DOScale(Transform* t, Vec3 to, float d) {
    return OnTransform(t, TweenKind::Scale, to, d);
}
Tween DOScale(Transform* t, float to, float d) {
    return DOScale(t, Vec3{to, to, to}, d);
}
Tween DORotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
    return OnTransform(t, TweenKind::Rotation, euler, d, 0, mode);
}
Tween DOLocalRotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
    return OnTransform(t, TweenKind::LocalRotation, euler, d, 0, mode);
}

// Built as a transform tween with a zero end value, then given its walk settings. These must be in
// place before the walk's Reset, which draws the first heading from the seed and the first point
// from the strength and point count.
Tween DOShakePosition(Transform* t, float d, Vec3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    Tween out = OnTransform(t, TweenKind::ShakePosition, {}, d);
    // Without a target there is no record, and the Resolve result below is dereferenced unchecked.
    if (!t) return out;
    TweenManager& m = TweenManager::Get();
    TweenRecord& r = *m.Resolve(out.handle());
    // ShakeWalk cuts progress into equal segments and needs it never to run backwards; linear ease
    // gives both and spaces the points evenly in time.
    m.lanes().SetEase(r.lane, Ease::Linear);
    ShakeWalk& s = r.shake;
    s.strength = strength;
    s.randomness = randomness < 0 ? 0 : (randomness > 180 ? 180 : randomness);
    // Rounds to the nearest whole number, halves away from zero: 10 a second for 0.25 s is 2.5,
    // which gives 3 points.
    int points = int(std::lround(double(vibrato) * double(d)));
    // The last point is the start itself, so a walk of one point would never leave it. Two is the
    // least that moves: out and back.
    s.points = points < 2 ? 2 : points;
    s.fadeOut = fadeOut;
    s.seed = m.NextShakeSeed();
    return out;
}

Tween DOShakePosition(Transform* t, float d, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(t, d, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOFloat(const Object* owner, float* field, float to, float d) {
    return OnField(owner, field, TweenKind::Float, {to, 0, 0, 0}, d);
}
Tween DOVector(const Object* owner, Vec3* field, Vec3 to, float d) {
    return OnField(owner, field, TweenKind::Vec3Field, {to.x, to.y, to.z, 0}, d);
}
Tween DOColor(const Object* owner, Color* field, Color to, float d) {
    return OnField(owner, field, TweenKind::ColorField, to, d);
}
// The alpha travels in the first component, not the fourth: fading to 0.5 stores {0.5, 0, 0, 0}.
Tween DOFade(const Object* owner, Color* field, float alpha, float d) {
    return OnField(owner, field, TweenKind::Alpha, {alpha, 0, 0, 0}, d);
}

// There is no value to animate, so the first pointer is null and the owner takes the second place,
// where the other helpers repeat their target.
Tween DelayedCall(float delay, TweenCallback f, const Object* owner) {
    Tween out;
    TweenManager& m = TweenManager::Get();
    TweenRecord& r = m.Create(TweenKind::Delay, delay, nullptr, owner, owner, out);
    m.lanes().SetEase(r.lane, Ease::Linear);
    // TweenCallback is move-only, so it has to be moved into the record.
    r.onComplete = std::move(f);
    return out;
}

// Find may give null, in which case there is nothing to kill and the result is 0.
int DOKill(const void* target, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillTweensOf(target, complete) : 0;
}

bool IsTweening(const void* target) {
    TweenManager* m = TweenManager::Find();
    return m && m->IsTweening(target);
}

}  // namespace rt
