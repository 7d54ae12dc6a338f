#pragma once
// Holder of a platform's skins: the disc renderers, one per skin, the selected one showing.
// A skin is lit when its object's name contains the selected platform item's name.
#include <string>
#include <vector>

#include "level/skin_renderer.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Shop {

class PlatformShopManager : public rt::Component {
  public:
    RT_COMPONENT(PlatformShopManager)
    PlatformShopManager() = default;
    PlatformShopManager(const PlatformShopManager& o)
        : rt::Component(o), cylinders(o.cylinders), perfectEffects(o.perfectEffects) {}

    std::vector<rt::Ref<SkinRenderer>> cylinders;
    std::vector<rt::Ref<SkinRenderer>> perfectEffects;

    // The first disc renderer whose object is showing, else the first of the list.
    SkinRenderer* GetRendererCylinder() const {
        for (auto& r : cylinders)
            if (r && r->gameObject()->activeInHierarchy()) return r.get();
        return cylinders.empty() ? nullptr : cylinders.front().get();
    }

    // Shows the skins whose names contain `name`; the disc keeps its current colour.
    void OnPlatformChange(const std::string& name);

    void OnCloned(const rt::CloneMap& map) override {
        for (auto& r : cylinders) map.Remap(r);
        for (auto& r : perfectEffects) map.Remap(r);
    }

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    rt::Routine Follow();
    bool subscribed_ = false;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::PlatformShopManager;
