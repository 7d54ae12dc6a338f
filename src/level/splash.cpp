#include "level/splash.h"

#include <cmath>

#include "core/debug.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

namespace {
// Each splash lies at its own turn, so a row of them does not look stamped. Taken from the
// touch-down point rather than the road's random source: a decoration must not change the
// road that follows.
float Turn(rt::Vec3 p) {
    const float h = std::sin(p.x * 12.9898f + p.z * 78.233f) * 43758.547f;
    return h - std::floor(h);
}
}  // namespace

void Splash::Awake() {
    transform()->SetLocalScale(rt::Vec3::Zero());
    if (!Debug::SPLASH_SPRITE) gameObject()->SetActive(false);
}

void Splash::OnDisable() {
    rt::DOKill(transform());
    transform()->SetLocalScale(rt::Vec3::Zero());
}

void Splash::DOAnim(rt::Vec3 bouncePosition) {
    if (!Debug::SPLASH_SPRITE) return;
    rt::SceneObject* o = gameObject();
    o->SetActive(true);
    rt::Transform* t = transform();
    rt::DOKill(t);
    t->SetPosition(bouncePosition);
    const rt::Vec3 local = t->localPosition();
    t->SetLocalPosition({local.x, kLocalY, local.z});
    t->SetLocalEulerAngles({90, 360 * Turn(bouncePosition), 0});
    rt::DOScale(t, rt::Vec3::One(), kPopSeconds);
}
