#pragma once
// Draws a mesh with a material. sharedMaterial() is whatever the renderer was given, maybe
// used by many renderers; material() gives this renderer a copy of its own on first call and
// keeps it, so changing that copy changes only this renderer.
#include "platform/math/quat.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace rt {

class MeshRenderer : public Component {
  public:
    RT_COMPONENT(MeshRenderer)
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), shared_(std::move(mat)) {}
    // A copy shares what the original draws with; it makes its own material only if asked.
    MeshRenderer(const MeshRenderer& o) : Component(o), mesh(o.mesh), shared_(o.shared_) {}

    MeshPtr mesh;
    // A look-only scale about a world point, on top of the transform: the picture shrinks,
    // the transform (and whatever collides by it) stays. 0 draws nothing.
    float drawScale = 1;
    Vec3 drawPivot{};
    // Where the mesh is drawn: the transform's matrix with the look-only scale applied.
    Mat4 DrawMatrix() const;

    const MaterialPtr& sharedMaterial() const { return shared_; }
    // Uses m from now on (dropping any copy of its own).
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own material (copied from the shared one the first time).
    Material* material();
    bool hasOwnMaterial() const { return own_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    MaterialPtr shared_;
    bool own_ = false;
};

}  // namespace rt
