#include "level/pool_manager_elements.h"

#include "core/animate.h"
#include "core/listener_manager.h"
#include "platform/runtime/scene_object.h"

void PoolManagerElement::Awake() {
    ListenerManager::onAnimFadeInEnd->AddListener<&PoolManagerElement::OnAnimFadeInEnd>(this);
}

void PoolManagerElement::OnAnimFadeInEnd() {
    gameObject()->SetActive(false);
    Clear();
}

void PoolManagerElementTextScore::Awake() {
    PoolManagerElement::Awake();
    textLabel.culling = false;  // a label partly off screen still renders
}

void PoolManagerElementTextScore::Show(const std::string& text, rt::Vec3 position, float rise) {
    rt::SceneObject* o = gameObject();
    o->SetActive(true);
    rt::Transform& t = o->transform();
    t.SetPosition(position);
    textLabel.text = text;
    textLabel.color.a = 1;

    const float y0 = position.y;
    StartRoutine(Animate(0.6f, Ease::OutQuad, true, [&t, y0, rise](float k) {
        rt::Vec3 p = t.position();
        p.y = y0 + rise * k;
        t.SetPosition(p);
    }));
    StartRoutine([](PoolManagerElementTextScore* self) -> rt::Routine {
        co_await rt::WaitRealSeconds(0.2f);
        co_await Animate(0.6f, Ease::OutQuad, true,
                         [self](float k) { self->textLabel.color.a = 1.0f - k; });
        self->StopAllRoutines();
        self->gameObject()->SetActive(false);
    }(this));
    t.SetLocalScale(rt::Vec3::Zero());
    StartRoutine(Animate(0.2f, Ease::OutQuad, false,
                         [&t](float k) { t.SetLocalScale(rt::Vec3::One() * k); }));
}
