#include "shell/parent_button_position.h"

rt::RectTransform* ParentButtonPosition::Reference() const {
    // List order is the priority: with several active, the earliest one is followed.
    for (const auto& r : otherRects)
        if (r && r->gameObject()->activeInHierarchy()) return r.get();
    return nullptr;
}

void ParentButtonPosition::Awake() {
    if (!myRect) myRect = gameObject()->GetComponent<rt::RectTransform>();
    if (rt::RectTransform* ref = Reference(); ref && myRect)
        yDecal = myRect->anchoredPosition().y - ref->anchoredPosition().y;
}

void ParentButtonPosition::Update() {
    rt::RectTransform* ref = Reference();
    if (!ref || !myRect) return;
    myRect->SetAnchoredPosition({myRect->anchoredPosition().x, ref->anchoredPosition().y + yDecal});
}
