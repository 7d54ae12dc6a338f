#include "level/spin.h"

#include <cmath>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

void Spin::Awake() {
    baseY_ = transform()->localPosition().y;
    baseScale_ = transform()->localScale();
}

void Spin::Update() {
    const float dt = rt::Time::deltaTime();
    rt::Transform* t = transform();
    t->Rotate({0, degreesPerSecond * dt, 0});
    if (bobHeight == 0 && pulse == 0) return;
    phase_ = std::fmod(phase_ + dt / bobPeriod, 1.0f);
    const float w = std::sin(phase_ * 2 * rt::kPi);
    rt::Vec3 p = t->localPosition();
    p.y = baseY_ + bobHeight * w;
    t->SetLocalPosition(p);
    if (pulse != 0) t->SetLocalScale(baseScale_ * (1 + pulse * w));
}
