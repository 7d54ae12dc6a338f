#pragma once
// Placement of a scene object relative to its parent. The world matrix, its inverse and the
// world rotation are worked out on demand and kept until this transform or one above it
// changes.
#include <cstdint>

#include "platform/math/quat.h"

namespace rt {

class SceneObject;
class Transform;

// Goes up whenever something the interface pass reads may have changed: the object tree
// (activation, parenting, order, components added, enabled or removed, objects made or
// destroyed). The pass lays out again only when it moved; an element's own placement
// (its rectangle's fields, its transform) is noted with World::NoteInterfaceMove instead.
inline uint64_t interfaceChanges = 0;

// Told when a transform's world placement may have changed (its own or a parent's). It is told
// once until something reads the transform's matrix or rotation again.
class TransformListener {
  public:
    virtual void OnTransformChanged() = 0;

  protected:
    ~TransformListener() = default;

  private:
    friend class Transform;
    TransformListener* nextListener_ = nullptr;
};

class Transform {
  public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* owner() const { return owner_; }
    Transform* parent() const { return parent_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q.Normalized();
        Touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) {
        localRotation_ = Quat::Euler(deg);
        Touch();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }

    // Inline for objects at the top of the tree: tweens and the game set these every frame.
    Vec3 position() const {
        return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    }
    void SetPosition(Vec3 p) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
        Touch();
    }
    Quat rotation() const;
    void SetRotation(Quat q) {
        localRotation_ = parent_ ? UnderParent(q) : q.Normalized();
        Touch();
    }
    // For a rotation of unit length already, built afresh each frame from sines and cosines
    // (rotation tweens): what the setters above do without normalising it again.
    void SetUnitRotation(Quat q) {
        localRotation_ = parent_ ? UnderParent(q) : q;
        Touch();
    }
    void SetUnitLocalRotation(Quat q) {
        localRotation_ = q;
        Touch();
    }
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    Vec3 lossyScale() const;

    const Mat4& localToWorld() const;
    const Mat4& worldToLocal() const;
    Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    void Translate(Vec3 d) { SetPosition(position() + d); }
    void Rotate(Vec3 eulerDeg) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDeg)); }

    // Goes up each time the world placement may have changed (this one's or a parent's), so a
    // cache of something derived from it can tell when to work it out again.
    uint32_t changeCount() const { return changes_; }
    // The interface pass marks the transforms it places, so that their changes count.
    void MarkInterface() { interface_ = true; }
    // A listener must be removed before it goes away.
    void AddListener(TransformListener* l);
    void RemoveListener(TransformListener* l);
    void LookAt(Vec3 target, Vec3 up = Vec3::Up()) {
        SetRotation(Quat::LookRotation(target - position(), up));
    }

  private:
    friend class SceneObject;
    friend class World;
    // A dropped cache means every cache below is dropped too, so a change stops walking down
    // at a transform that has none left.
    void Touch() {
        if (interface_) NoteInterfaceMove();
        if (hasMatrix_ || hasRotation_) Invalidate();
    }
    void Invalidate();
    void NoteInterfaceMove();
    // The local rotation that puts this one at world rotation q under its parent.
    Quat UnderParent(Quat q) const;

    SceneObject* owner_;
    Transform* parent_ = nullptr;  // the parent object's, kept by SceneObject and World
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint32_t changes_ = 0;
    // The flags fill the word after the count, so the parent link costs no size.
    mutable bool hasMatrix_ = false;
    mutable bool hasRotation_ = false;
    mutable bool hasInverse_ = false;  // only with hasMatrix_: both go in Invalidate
    bool interface_ = false;           // laid out by an interface pass: see interfaceChanges
    TransformListener* listeners_ = nullptr;
    // Taken from a shared pool on the first world query: most interface and pooled objects
    // never make one.
    struct WorldCache {
        Mat4 matrix;
        Quat rotation;
    };
    WorldCache& cache() const;
    mutable WorldCache* cache_ = nullptr;
    // Separate: only parents of children placed in world space ask for it.
    mutable Mat4* inverse_ = nullptr;
};

}  // namespace rt
