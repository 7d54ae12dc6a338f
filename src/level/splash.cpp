#include "level/splash.h"

#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

namespace {
// Just above the disc's top, so the ring never flickers into it.
constexpr float kLift = 0.02f;
}  // namespace

void Splash::Awake() {
    sprite_ = gameObject()->GetComponent<rt::SpriteRenderer>();
}

void Splash::LateUpdate() {
    if (sprite_) sprite_->color = color;
}

void Splash::DOAnim(rt::Vec3 bouncePosition) {
    rt::SceneObject* o = gameObject();
    if (!sprite_) sprite_ = o->GetComponent<rt::SpriteRenderer>();
    rt::DOKill(&o->transform());
    rt::DOKill(&color);
    o->transform().SetPosition(bouncePosition + rt::Vec3{0, kLift, 0});
    o->transform().SetLocalScale({0.2f, 1, 0.2f});
    color.a = 0.8f;
    if (sprite_) sprite_->color = color;
    o->SetActive(true);
    rt::DOScale(&o->transform(), rt::Vec3{size, 1, size}, duration);
    rt::DOFade(this, &color, 0, duration).OnComplete([o = rt::Ref<rt::SceneObject>(o)] {
        if (o) o->SetActive(false);
    });
}
