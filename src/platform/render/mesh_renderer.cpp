/*
 * Registers enabled renderers for drawing and manages the switch from a shared material to a
 * private copy.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/registry.h"
#include "platform/runtime/transform.h"

namespace rt {

void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    Registry<MeshRenderer>::Remove(this);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    shared_ = std::move(m);
    // Makes the next material() call copy m instead of editing it in place.
    own_ = false;
}

Material* MeshRenderer::material() {
    if (!own_) {
        shared_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
        shared_->name += " (Instance)";
        own_ = true;
    }
    return shared_.get();
}

Mat4 MeshRenderer::DrawMatrix() const {
    const Mat4 m = transform()->localToWorld();
    if (drawScale == 1) return m;
    // Moves the pivot to the origin, scales, then moves back: with pivot x = 10 and scale 0.5,
    // world x = 14 is drawn at 12.
    return Mat4::TRS(drawPivot, Quat{}, Vec3::One() * drawScale) *
           Mat4::TRS(-drawPivot, Quat{}, Vec3::One()) * m;
}

}  // namespace rt
