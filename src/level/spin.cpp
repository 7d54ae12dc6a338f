#include "level/spin.h"

#include <cmath>
#include <cstdint>

#include "platform/math/bits.h"
#include "platform/math/det_math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

void Spin::Awake() {
    baseY_ = transform()->localPosition().y;
    baseScale_ = transform()->localScale();
}

void Spin::Update() {
    const float dt = rt::Time::deltaTime();
    rt::Transform* t = transform();
    // At a steady frame rate the turn of a frame is the same every frame: its quaternion is
    // kept rather than worked out (three sines and cosines) again.
    const float step = degreesPerSecond * dt;
    if (!hasTurn_ || rt::BitCast<uint32_t>(step) != rt::BitCast<uint32_t>(turnStep_)) {
        turn_ = rt::Quat::Euler({0, step, 0});
        turnStep_ = step;
        hasTurn_ = true;
    }
    t->SetLocalRotation(t->localRotation() * turn_);
    if (bobHeight == 0 && pulse == 0) return;
    phase_ = std::fmod(phase_ + dt / bobPeriod, 1.0f);
    const float w = rt::Sin(phase_ * 2 * rt::kPi);
    rt::Vec3 p = t->localPosition();
    p.y = baseY_ + bobHeight * w;
    t->SetLocalPosition(p);
    if (pulse != 0) t->SetLocalScale(baseScale_ * (1 + pulse * w));
}
