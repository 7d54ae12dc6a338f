#pragma once
// Shorthands for building interface trees in code.
#include <string>

#include "platform/runtime/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace rt {

// A root canvas (with its rectangle) drawn at this sorting order.
Canvas* CreateCanvas(World& w, std::string name, int sortingOrder = 0);
// An element under parent, size in canvas units, anchored at the parent's centre.
RectTransform* CreateUiObject(World& w, std::string name, SceneObject* parent,
                              Vec2 size = {100, 100});
inline RectTransform* CreateUiObject(World& w, std::string name, Component* parent,
                                     Vec2 size = {100, 100}) {
    return CreateUiObject(w, std::move(name), parent->gameObject(), size);
}

}  // namespace rt
