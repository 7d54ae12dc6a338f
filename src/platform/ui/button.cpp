#include "platform/ui/button.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace rt {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    auto* r = gameObject()->GetComponent<RectTransform>();
    return !r || r->groupInteractable();
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    if (!IsInteractable())
        g->tint = disabledColor;
    else
        g->tint = pressed_ ? pressedColor : normalColor;
}

}  // namespace rt
