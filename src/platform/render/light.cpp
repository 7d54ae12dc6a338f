/*
 * Keeps the enabled lights in a shared registry, whose front entry lights the scene, and takes a
 * light's direction from its transform.
 */
#include "platform/render/light.h"

#include "platform/render/registry.h"
#include "platform/runtime/scene_object.h"

namespace rt {

void Light::OnEnable() {
    Registry<Light>::Add(this);
}
void Light::OnDisable() {
    Registry<Light>::Remove(this);
}

Light* Light::main() {
    auto& all = Registry<Light>::All();
    return all.empty() ? nullptr : all.front();
}

Vec3 Light::direction() const {
    return transform()->forward();
}

}  // namespace rt
