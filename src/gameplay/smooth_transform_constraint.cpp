/*
 * Eases the object's world X toward the target's once per late update, leaving height and depth
 * alone; without a target it stays put.
 */
#include "gameplay/smooth_transform_constraint.h"

#include <cmath>

#include "platform/math/det_math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

float SmoothTransformConstraint::Follow(float x, float targetX, float dt, float positionSpeed) {
    // A non-positive constant snaps to targetX; a non-positive dt holds x.
    if (!(positionSpeed > 0) || !(dt > 0)) return positionSpeed > 0 ? x : targetX;
    const float k = 1.0f - rt::Exp(-dt / positionSpeed);
    return x + (targetX - x) * k;
}

void SmoothTransformConstraint::LateUpdate() {
    rt::SceneObject* t = target.get();
    if (!t) return;
    rt::Vec3 p = transform()->position();
    p.x = Follow(p.x, t->transform().position().x, rt::Time::unscaledDeltaTime(), positionSpeed);
    transform()->SetPosition(p);
}
