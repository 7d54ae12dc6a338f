#include "shell/close_on_back.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_query.h"

CloseOnBack* CloseOnBack::Add(rt::Button* b, bool (*open)(CloseOnBack&)) {
    if (!b) return nullptr;
    auto* c = b->gameObject()->AddComponent<CloseOnBack>();
    c->button = b;
    c->isOpen = open;
    return c;
}

bool CloseOnBack::IsShowing() {
    rt::Button* b = button.get();
    if (!b || !isActiveAndEnabled() || !b->IsInteractable()) return false;
    if (isOpen && !isOpen(*this)) return false;
    return rt::CheckUiReach(world(), b->gameObject()).result == rt::UiReach::Result::Ok;
}

void CloseOnBack::Close() {
    if (rt::Button* b = button.get()) b->onClick.Invoke();
}
