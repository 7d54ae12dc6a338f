#include "shell/force_widgets.h"

#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"

void ActivateMask::Start() {
    if (auto* m = gameObject()->GetComponent<rt::Mask>()) m->SetEnabled(enabledMe);
}

void ForceRectransformPosition::Awake() {
    if (auto* r = gameObject()->GetComponent<rt::RectTransform>()) r->SetAnchoredPosition({x, y});
}

void ForceRectransformPosition::SaveCurrentPosition() {
    if (auto* r = gameObject()->GetComponent<rt::RectTransform>()) {
        x = r->anchoredPosition().x;
        y = r->anchoredPosition().y;
        z = transform()->localPosition().z;
    }
}

void ForceTextUnderline::Awake() {
    if (!text) text = gameObject()->GetComponent<rt::Text>();
    // Assigned, not combined, so a style the label had before is replaced.
    if (text) text->fontStyle = rt::FontStyle::Underline;
}

void ForceUiImageColor::Apply() {
    // Looked up once and kept; a reference set beforehand wins.
    if (!image) image = gameObject()->GetComponent<rt::Image>();
    if (image) image->color = color;
}

void SetText::Awake() {
    if (auto* t = gameObject()->GetComponent<rt::Text>()) t->text = AndroidText;
}
