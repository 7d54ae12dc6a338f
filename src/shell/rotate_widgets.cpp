/*
 * Each widget sets a starting angle on enable, loops a tween on its own transform, and kills that
 * tween on disable.
 */
#include "shell/rotate_widgets.h"

#include "platform/runtime/transform.h"
#include "platform/tween/shortcuts.h"

void RotateAnimUI::OnEnable() {
    rt::Transform* t = transform();
    t->SetLocalEulerAngles({0, 0, rotate_from});
    tween_ = rt::DOLocalRotate(t, {0, 0, rotate_to}, duration, rotateMode)
                 .SetEase(ease)
                 .SetLoops(-1, loopType);
}

void RotateAnimUI::OnDisable() {
    // The angle is not reset here; the next OnEnable puts it back to rotate_from.
    tween_.Kill();
}

void UIRotate360::OnEnable() {
    rt::Transform* t = transform();
    // Drops a turn still held, so two never drive one transform.
    tween_.Kill();
    t->SetLocalEulerAngles({});
    // A full turn ends where it began, so restarting each loop looks like one endless turn.
    tween_ = rt::DOLocalRotate(t, {0, 0, -360}, kTurnSeconds, rt::RotateMode::FastBeyond360)
                 .SetEase(rt::Ease::Linear)
                 .SetLoops(-1, rt::LoopType::Restart);
}

void UIRotate360::OnDisable() {
    tween_.Kill();
    transform()->SetLocalEulerAngles({});
}
