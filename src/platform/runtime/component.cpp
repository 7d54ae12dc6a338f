/*
 * Passes enabling and routine requests on to the world of the component's object. Apart from
 * transform(), which gives null, calls that reach world() need an attached object.
 */
#include "platform/runtime/component.h"

#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"

namespace rt {

Transform* Component::transform() const {
    return object_ ? &object_->transform() : nullptr;
}
World& Component::world() const {
    return object_->world();
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Only the flag changes while the object is missing, inactive or destroyed.
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (on) {
        world().Awaken(this);
        // Read again because Awake may itself have called SetEnabled.
        if (enabled_ && !live_) world().EnableComponent(this);
    } else if (live_) {
        world().DisableComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine r) {
    return world().StartRoutine(this, std::move(r));
}
void Component::StopRoutine(RoutineHandle h) {
    world().StopRoutine(h);
}
void Component::StopAllRoutines() {
    world().StopRoutinesOf(this);
}

}  // namespace rt
