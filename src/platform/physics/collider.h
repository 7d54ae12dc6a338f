#pragma once
// Colliders: shapes that physics queries can find. A collider takes its layer from its scene
// object and follows the object's full world transform, scale included, so a disc that is
// widened by scaling its object is found at its new width. Only colliders that are enabled
// on an active object are ever found.
#include <cstddef>
#include <cstdint>

#include "platform/math/quat.h"
#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"

namespace rt {

// A collider's shape placed in the world: a centre, three unit axes and the half extents
// along them (the shape's scale is folded into the extents).
struct ShapeFrame {
    Vec3 centre;
    Vec3 axis[3];
    Vec3 extent;  // half sizes along axis[0..2]; a sphere uses extent.x as its radius
};

// A shape field: reads as its value; writing it tells the physics to look at the shapes again.
inline uint32_t g_shapeEdits = 0;
template <class T>
class ShapeField {
  public:
    ShapeField(const T& v) : v_(v) {}
    ShapeField(const ShapeField&) = default;
    ShapeField& operator=(const T& v) {
        v_ = v;
        ++g_shapeEdits;
        return *this;
    }
    ShapeField& operator=(const ShapeField& o) { return *this = o.v_; }
    operator const T&() const { return v_; }
    const T& get() const { return v_; }

  private:
    T v_;
};

class PhysicsWorld;

class Collider : public Component, private TransformListener {
  public:
    Collider() = default;
    Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center) {}

    // Triggers are found by queries unless a query asks to skip them.
    bool isTrigger = false;
    // Offset of the shape in the object's local space.
    ShapeField<Vec3> center{Vec3{}};

    int layer() const { return gameObject()->layer; }
    bool findable() const { return isActiveAndEnabled(); }

    ShapeFrame WorldFrame() const;
    // The same, given the object's local-to-world matrix.
    ShapeFrame WorldFrame(const Mat4& localToWorld) const;
    // Distance along a unit direction at which the ray enters the shape, or a negative value
    // when it misses. A ray that starts inside the shape does not hit it.
    virtual float RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const = 0;
    // Distance from p to the shape's surface; 0 when p is inside.
    virtual float DistanceTo(const ShapeFrame& f, Vec3 p) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Half extents in the collider's own (unscaled) space.
    virtual Vec3 LocalExtent() const = 0;
    // A sphere reaches its largest extent along every axis.
    virtual bool round() const { return false; }

  private:
    friend class PhysicsWorld;
    void OnTransformChanged() override;

    size_t slot_ = size_t(-1);  // index in the world's collider list while registered
    // While registered: the physics it is in, its place in the broad phase, and its frame as
    // of the last query (out of date while queued as moved).
    PhysicsWorld* physics_ = nullptr;
    uint32_t entry_ = 0;
    bool moved_ = false;
    ShapeFrame frame_{};
};

class SphereCollider : public Collider {
  public:
    RT_COMPONENT(SphereCollider)
    // Scaled by the largest axis of the object's scale: a sphere stays a sphere.
    ShapeField<float> radius = 0.5f;

    float RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const override;
    float DistanceTo(const ShapeFrame& f, Vec3 p) const override;

  protected:
    Vec3 LocalExtent() const override { return {radius, radius, radius}; }
    bool round() const override { return true; }
};

class BoxCollider : public Collider {
  public:
    RT_COMPONENT(BoxCollider)
    ShapeField<Vec3> size{Vec3{1, 1, 1}};

    float RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const override;
    float DistanceTo(const ShapeFrame& f, Vec3 p) const override;

  protected:
    Vec3 LocalExtent() const override { return size.get() * 0.5f; }
};

// Upright along the object's local Y. Scaling x and z differently makes an elliptic cylinder.
class CylinderCollider : public Collider {
  public:
    RT_COMPONENT(CylinderCollider)
    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 1.0f;

    float RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const override;
    float DistanceTo(const ShapeFrame& f, Vec3 p) const override;

  protected:
    Vec3 LocalExtent() const override { return {radius, height * 0.5f, radius}; }
};

}  // namespace rt
