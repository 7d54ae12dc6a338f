#include "platform/runtime/transform.h"

#include "platform/runtime/scene_object.h"

namespace rt {

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Invalidate() {
    hasMatrix_ = hasRotation_ = false;
    ++changes_;
    for (TransformListener* l = listeners_; l; l = l->nextListener_) l->OnTransformChanged();
    for (SceneObject* ch : owner_->children()) ch->transform().Touch();
}

void Transform::AddListener(TransformListener* l) {
    l->nextListener_ = listeners_;
    listeners_ = l;
}

void Transform::RemoveListener(TransformListener* l) {
    for (TransformListener** p = &listeners_; *p; p = &(*p)->nextListener_)
        if (*p == l) {
            *p = l->nextListener_;
            l->nextListener_ = nullptr;
            return;
        }
}

const Mat4& Transform::localToWorld() const {
    if (!hasMatrix_) {
        Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        if (Transform* p = parent())
            matrix_ = p->localToWorld() * local;
        else
            matrix_ = local;
        hasMatrix_ = true;
    }
    return matrix_;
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
    Touch();
}

Quat Transform::rotation() const {
    if (!hasRotation_) {
        if (Transform* p = parent())
            rotation_ = (p->rotation() * localRotation_).Normalized();
        else
            rotation_ = localRotation_;
        hasRotation_ = true;
    }
    return rotation_;
}

void Transform::SetRotation(Quat q) {
    if (Transform* p = parent())
        localRotation_ = (p->rotation().Inverse() * q).Normalized();
    else
        localRotation_ = q.Normalized();
    Touch();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Scale(s, p->localScale_);
    return s;
}

}  // namespace rt
