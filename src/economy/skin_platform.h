#pragma once
// Marks one skin's disc under a platform and holds its renderer; no behaviour (the
// platform's PlatformShopManager switches the skins).
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Shop {

class SkinPlatform : public rt::Component {
  public:
    RT_COMPONENT(SkinPlatform)
    rt::Ref<rt::MeshRenderer> meshRenderer;
    void OnCloned(const rt::CloneMap& m) override { m.Remap(meshRenderer); }
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::SkinPlatform;
