#include "platform/render/camera.h"

#include "platform/math/det_math.h"
#include "platform/render/registry.h"
#include "platform/runtime/scene_object.h"
#include "platform/window/screen.h"

namespace rt {

void Camera::OnEnable() {
    Registry<Camera>::Add(this);
}
void Camera::OnDisable() {
    Registry<Camera>::Remove(this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry<Camera>::All())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry<Camera>::All();
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return float(pixelWidth()) / float(std::max(1, pixelHeight()));
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Reading the rotation below keeps a cache on the transform (and its parents), so any
    // later change to them bumps the count.
    if (view_.valid && view_.changes == t->changeCount()) return view_.view;
    Mat4 view = Mat4::TRS(t->position(), t->rotation(), Vec3::One()).Inverse();
    // The world is left-handed (+Z forward); GL's eye space looks down -Z. Negating z here
    // is the one place handedness flips.
    for (int c = 0; c < 4; ++c) view.at(2, c) = -view.at(2, c);
    view_.view = view;
    view_.changes = t->changeCount();
    view_.valid = true;
    return view;
}

Mat4 Camera::projectionMatrix() const {
    Mat4 p = orthographic
                 ? Mat4::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                 : Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // A translation after the projection: clip x += shift x * w, the same for y.
    for (int c = 0; c < 4; ++c) {
        p.at(0, c) += lensShift.x * p.at(3, c);
        p.at(1, c) += lensShift.y * p.at(3, c);
    }
    return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    Vec3 eye = worldToCameraMatrix().MultiplyPoint(w);
    Vec3 ndc = projectionMatrix().MultiplyPoint(eye);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    // Back through the projection at the eye depth asked for.
    const float d = v.z;
    const float nx = v.x * 2 - 1 - lensShift.x, ny = v.y * 2 - 1 - lensShift.y;
    float ex, ey;
    if (orthographic) {
        ex = nx * orthographicSize * aspect();
        ey = ny * orthographicSize;
    } else {
        float th = rt::Tan(fieldOfView * kDeg2Rad * 0.5f);
        ex = nx * th * aspect() * d;
        ey = ny * th * d;
    }
    Vec3 local{ex, ey, d};  // camera-local, +Z forward
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 v = WorldToViewportPoint(w);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ViewportToWorldPoint(
        {s.x / float(std::max(1, pixelWidth())), s.y / float(std::max(1, pixelHeight())), s.z});
}

void Camera::ScreenPointToRay(Vec2 s, Vec3& origin, Vec3& direction) const {
    origin = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    Vec3 far = ScreenToWorldPoint({s.x, s.y, nearClipPlane + 1});
    direction = (far - origin).Normalized();
}

}  // namespace rt
