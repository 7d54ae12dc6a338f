#include "economy/animate_gift_panel_image.h"

#include "core/accessibility.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

void AnimateGiftPanelImage::OnEnable() {
    rt::Transform* t = transform();
    rt::DOKill(t);
    t->SetLocalScale({1, 1, 1});
    if (Accessibility::ReducedMotion()) return;
    rt::DOScale(t, 1.2f, 0.3f).SetLoops(-1, rt::LoopType::Yoyo).SetRealClock();
}

void AnimateGiftPanelImage::OnDisable() {
    rt::Transform* t = transform();
    rt::DOKill(t);
    t->SetLocalScale({1, 1, 1});
}
