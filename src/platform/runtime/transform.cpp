#include "platform/runtime/transform.h"

#include "platform/runtime/scene_object.h"

namespace rt {

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    if (Transform* p = parent()) return p->localToWorld() * local;
    return local;
}

Vec3 Transform::position() const {
    if (Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec3 pos) {
    if (Transform* p = parent())
        localPosition_ = p->InverseTransformPoint(pos);
    else
        localPosition_ = pos;
}

Quat Transform::rotation() const {
    if (Transform* p = parent()) return (p->rotation() * localRotation_).Normalized();
    return localRotation_;
}

void Transform::SetRotation(Quat q) {
    if (Transform* p = parent())
        localRotation_ = (p->rotation().Inverse() * q).Normalized();
    else
        localRotation_ = q.Normalized();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Scale(s, p->localScale_);
    return s;
}

}  // namespace rt
