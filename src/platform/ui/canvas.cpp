/*
 * Keeps one list of enabled canvases, shared by all worlds, which they join and leave through
 * their lifecycle hooks, and works out root status and window scale.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_system.h"

namespace rt {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
// Removing a canvas that is not listed does nothing, so OnDestroy may follow an OnDisable that
// already took it out.
void Unregister(Canvas* c) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), c), all.end());
}
}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

float Canvas::ScaleFor(ScreenMatch m, Vec2 reference, Vec2 window) {
    // An empty window or reference gives 1, which avoids a division by zero and a zero scale.
    if (reference.x <= 0 || reference.y <= 0 || window.x <= 0 || window.y <= 0) return 1;
    float sx = window.x / reference.x, sy = window.y / reference.y;
    switch (m) {
        case ScreenMatch::Width:
            return sx;
        case ScreenMatch::Height:
            return sy;
        case ScreenMatch::Fit:
            return std::min(sx, sy);
    }
    return sx;
}

// Disabled canvases above do not count, so switching one off can make a nested canvas a root.
bool Canvas::isRootCanvas() const {
    for (SceneObject* p = gameObject()->parent(); p; p = p->parent())
        if (Canvas* c = p->GetComponentExact<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    world().Extension<UiSystem>();  // a canvas needs the interface pass to appear
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}
void Canvas::OnDisable() {
    Unregister(this);
}
void Canvas::OnDestroy() {
    Unregister(this);
}

}  // namespace rt
