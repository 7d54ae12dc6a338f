#pragma once
// Holder of a platform's skins: the disc renderers, one per skin, the selected one active.
// The shop code adds the skin switch; the platform only asks for the disc renderer.
#include <vector>

#include "level/skin_renderer.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class PlatformShopManager : public rt::Component {
  public:
    RT_COMPONENT(PlatformShopManager)
    std::vector<rt::Ref<SkinRenderer>> cylinders;
    std::vector<rt::Ref<SkinRenderer>> perfectEffects;

    // The first disc renderer whose object is showing, else the first of the list.
    SkinRenderer* GetRendererCylinder() const {
        for (auto& r : cylinders)
            if (r && r->gameObject()->activeInHierarchy()) return r.get();
        return cylinders.empty() ? nullptr : cylinders.front().get();
    }

    void OnCloned(const rt::CloneMap& map) override {
        for (auto& r : cylinders) map.Remap(r);
        for (auto& r : perfectEffects) map.Remap(r);
    }
};
