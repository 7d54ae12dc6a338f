/*
 * Serves one decoration: its name is that of the owning object, and both camera moves jump the
 * main camera to a depth at once, without a tween.
 */
#include "shell/decor_element_order.h"

#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"

namespace {
void SetCameraZ(float z) {
    rt::Camera* cam = rt::Camera::main();
    // Without a main camera the move is skipped.
    if (!cam) return;
    rt::Transform* t = cam->transform();
    rt::Vec3 p = t->position();
    t->SetPosition({p.x, p.y, z});
}
}  // namespace

const std::string& DecorElementOrder::name() const {
    return gameObject()->name;
}

void DecorElementOrder::name(const std::string& value) {
    gameObject()->name = value;
}

void DecorElementOrder::DoCameraPosition() {
    SetCameraZ(cameraPositionZ);
}

void DecorElementOrder::ResetCameraPosition() {
    SetCameraZ(kDefaultCameraZ);
}
