#pragma once
// Upgrades ("world builder" levels): each level bought puts one more decoration of a fixed,
// ordered list into the scenery around the road. The manager owns the level, the price and
// the spawned decorations, and plays the camera flight that shows a new one rising into
// place. One instance lives for the whole application; a second one destroys itself.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace Tobrelle::Pogward {

class UpgradeManager : public rt::Component {
  public:
    RT_COMPONENT(UpgradeManager)

    static inline UpgradeManager* instance = nullptr;

    static constexpr float yDecal = 3;  // height at which decorations stand
    static constexpr float kRiseDepth = 50;
    static constexpr float kFlightDuration = 1;
    static constexpr float kRiseDuration = 2;
    static constexpr float kDefaultCameraZ = -13.22f;  // without a camera rig

    float price_first = 100;
    float price_update = 100;
    float price_mutl = 1;
    rt::Ref<rt::SceneObject> PREFAB_DECOR;              // scenery root, follows the ball
    std::vector<rt::Ref<rt::SceneObject>> UPGRADABLES;  // templates, in buying order
    std::vector<rt::Ref<rt::SceneObject>> UPGRADABLES_SPAWNED;
    int m_level = 0;
    int m_price = 0;
    rt::Ref<rt::SceneObject> lastActivated;
    bool isUpgrading = false;

    // The stored level, capped by the number of decorations.
    int level();
    void level(int value);
    int price();
    bool sold_out();

    bool CanUpgrade();
    void DoUpgrade();
    void UpdateListUpgradable();
    void ResetPositions();
    float diffCamera() const;

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(PREFAB_DECOR);
        m.Remap(lastActivated);
    }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FlyOut(int newLevel);
    void Rise(int newLevel);
    void FlyBack(int newLevel);
    void EndFlight(int newLevel);
};

}  // namespace Tobrelle::Pogward

using Tobrelle::Pogward::UpgradeManager;
