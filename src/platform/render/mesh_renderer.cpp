#include "platform/render/mesh_renderer.h"

#include "platform/render/registry.h"

namespace rt {

void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    Registry<MeshRenderer>::Remove(this);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    shared_ = std::move(m);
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

}  // namespace rt
