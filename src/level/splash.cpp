/*
 * Replays one ring object for each landing: it is moved, reset, then grown and faded until it is
 * hidden again.
 */
#include "level/splash.h"

#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

void Splash::DOAnim(rt::Vec3 bouncePosition) {
    rt::SceneObject* o = gameObject();
    // Left running, an earlier fade would hide the new ring too soon.
    rt::DOKill(&o->transform());
    rt::DOKill(&color);
    o->transform().SetPosition(bouncePosition);
    o->transform().SetLocalScale({0.2f, 1, 0.2f});
    color.a = 0.8f;
    o->SetActive(true);
    rt::DOScale(&o->transform(), rt::Vec3{size, 1, size}, duration);
    rt::DOFade(this, &color, 0, duration).OnComplete([o = rt::Ref<rt::SceneObject>(o)] {
        if (o) o->SetActive(false);
    });
}
