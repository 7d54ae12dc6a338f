/*
 * Turn and bob are both computed from the pose stored at Awake, so rounding does not build up in
 * the transform.
 */
#include "economy/decor_motion.h"

#include <cmath>

#include "platform/math/quat.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

void DecorMotion::Awake() {
    baseY_ = transform()->localPosition().y;
    baseRotation_ = transform()->localRotation();
    time_ = phase;
}

void DecorMotion::Update() {
    const float dt = rt::Time::deltaTime();
    if (dt <= 0) return;
    time_ += dt;
    // Dropping whole periods leaves the sine unchanged and keeps the float small: with a period of
    // 4, 4.5 becomes 0.5.
    if (bobPeriod > 0) time_ = std::fmod(time_, bobPeriod);
    rt::Transform* t = transform();
    if (degreesPerSecond != 0) {
        angle_ = std::fmod(angle_ + degreesPerSecond * dt, 360.0f);
        t->SetLocalRotation(baseRotation_ * rt::Quat::AngleAxis(angle_, axis));
    }
    if (bobHeight != 0 && bobPeriod > 0) {
        const rt::Vec3 p = t->localPosition();
        const float s = rt::Sin(2 * rt::kPi * time_ / bobPeriod);
        t->SetLocalPosition({p.x, baseY_ + bobHeight * s, p.z});
    }
}
