#include "shell/anime_dash_shake.h"

#include <random>

#include "core/accessibility.h"
#include "platform/math/perlin.h"
#include "platform/runtime/time.h"
#include "platform/ui/rect_transform.h"

void AnimeDashShake::OnEnable() {
    if (!Target) Target = gameObject();
    // Its own generator: a decoration must not move the seeded draws that lay the road.
    static std::minstd_rand random(12345);
    randomStart = std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(random);
    if (auto* r = Target->GetComponentExact<rt::RectTransform>()) rectBase_ = r->anchoredPosition();
}

void AnimeDashShake::Sample(float time, float& a, float& b) const {
    const float t = randomStart + Speed * time;
    a = (2 * rt::PerlinNoise(t, 0) - 1) * Magnitude;
    b = (2 * rt::PerlinNoise(0, t) - 1) * Magnitude;
}

void AnimeDashShake::Update() {
    rt::SceneObject* target = Target.get();
    if (!target || Accessibility::ReducedMotion()) return;
    float a, b;
    Sample(float(rt::Time::time()), a, b);
    rt::Transform& t = target->transform();
    // An interface element is placed by its rectangle: the wobble moves it about its place.
    if (auto* r = target->GetComponentExact<rt::RectTransform>())
        r->SetAnchoredPosition(rectBase_ + rt::Vec2{pX ? a : 0, pY ? b : 0});
    else
        t.SetLocalPosition({pX ? a : 0, pY ? b : 0, pZ ? b : 0});
    t.SetLocalEulerAngles({rX ? a : 0, rY ? b : 0, rZ ? b : 0});
    t.SetLocalScale({sX ? a : 1, sY ? b : 1, sZ ? b : 1});
}

void AnimeDashShake::OnDisable() {
    if (rt::SceneObject* target = Target.get())
        if (auto* r = target->GetComponentExact<rt::RectTransform>())
            r->SetAnchoredPosition(rectBase_);
}
