#pragma once
// Call-site helpers: one line starts a tween on a transform or a plain field.
//
//   DOMoveY(transform(), 3.0f, 0.5f).SetEase(Ease::InOutQuad);
//   DOFade(this, &color, 0.0f, 0.3f);              // a Color field of this component
//   DelayedCall(1.5f, [this] { ShowMenu(); }, this);
//
// Transform tweens are guarded by the transform's scene object, field tweens by the owner
// passed in (null: the field outlives every tween, for example a static). Once the guard is
// destroyed the tween is dropped silently and never touches the freed memory. A null
// transform gives an inert tween.
#include "platform/runtime/object.h"
#include "platform/runtime/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace rt {

Tween DOMove(Transform* t, Vec3 to, float duration);
Tween DOMoveX(Transform* t, float x, float duration);
Tween DOMoveY(Transform* t, float y, float duration);
Tween DOMoveZ(Transform* t, float z, float duration);
Tween DOLocalMove(Transform* t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform* t, float x, float duration);
Tween DOLocalMoveY(Transform* t, float y, float duration);
Tween DOLocalMoveZ(Transform* t, float z, float duration);
Tween DOScale(Transform* t, Vec3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DORotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
// A fading random walk of the local position that ends exactly where it began.
Tween DOShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

Tween DOFloat(const Object* owner, float* field, float to, float duration);
Tween DOVector(const Object* owner, Vec3* field, Vec3 to, float duration);
Tween DOColor(const Object* owner, Color* field, Color to, float duration);
Tween DOFade(const Object* owner, Color* field, float alpha, float duration);
inline Tween DOFieldOfView(const Object* owner, float* fov, float to, float duration) {
    return DOFloat(owner, fov, to, duration);
}

// Calls f after delay seconds (game clock unless SetRealClock). With an owner, the call is
// dropped if the owner is destroyed first; kill it by the owner or by its handle.
Tween DelayedCall(float delay, TweenCallback f, const Object* owner = nullptr);

// Kills every tween of a transform, scene object, component or field; the completions do not
// run unless complete is set. Returns how many.
int DOKill(const void* target, bool complete = false);
bool IsTweening(const void* target);

}  // namespace rt
