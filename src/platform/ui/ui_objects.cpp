#include "platform/ui/ui_objects.h"

namespace rt {

Canvas* CreateCanvas(World& w, std::string name, int sortingOrder) {
    SceneObject* o = w.CreateObject(std::move(name));
    o->AddComponent<RectTransform>();
    Canvas* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

RectTransform* CreateUiObject(World& w, std::string name, SceneObject* parent, Vec2 size) {
    SceneObject* o = w.CreateObject(std::move(name), parent);
    auto* r = o->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    return r;
}

}  // namespace rt
