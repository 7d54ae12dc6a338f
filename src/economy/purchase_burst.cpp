#include "economy/purchase_burst.h"

#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_objects.h"
#include "shell/sound_manager.h"

namespace PurchaseBurst {

void Play(rt::SceneObject* card) {
    if (!card) return;
    auto* cardRect = card->GetComponent<rt::RectTransform>();
    if (!cardRect) return;
    rt::World& w = card->world();
    rt::RectTransform* ring = rt::CreateUiObject(w, kRingName, card, cardRect->rect().size());
    auto* img = ring->gameObject()->AddComponent<rt::Image>();
    img->shape = rt::ImageShape::RoundedRectangle;
    img->stroke = 14;
    img->color = rt::Color::Hex(0xffd23c);
    img->raycastTarget = false;
    rt::DOScale(ring->transform(), kRingGrowth, kSeconds).SetEase(rt::Ease::OutQuad).SetRealClock();
    rt::DOFade(img, &img->color, 0.0f, kSeconds)
        .SetRealClock()
        .OnComplete([o = rt::Ref<rt::SceneObject>(ring->gameObject())] {
            if (rt::SceneObject* s = o.get()) s->world().Destroy(s);
        });
    rt::Transform* t = &card->transform();
    rt::DOKill(t);
    t->SetLocalScale(rt::Vec3::One());
    rt::DOScale(t, kPop, kSeconds * 0.5f)
        .SetEase(rt::Ease::OutQuad)
        .SetLoops(2, rt::LoopType::Yoyo)
        .SetRealClock();
    if (SoundManager* s = SoundManager::instance) s->OnPurchase();
}

}  // namespace PurchaseBurst
