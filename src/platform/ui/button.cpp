/*
 * Gates a button's clicks on its current state and shows that state as a tint on its graphic.
 */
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

void Button::ApplyTint(bool groupsLetIt, Graphic* ownGraphic) {
    Graphic* g = targetGraphic.get();
    if (!g) g = ownGraphic;
    if (!g) return;
    // The unusable test comes before pressed_, so a button disabled while held shows
    // disabledColor, not pressedColor.
    if (!interactable || !isActiveAndEnabled() || !groupsLetIt)
        g->tint = disabledColor;
    else
        g->tint = pressed_ ? pressedColor : normalColor;
}

}  // namespace rt
