/*
 * Declares the bar's component, which holds the measured width and the share of the road covered,
 * and moves the marker from those two.
 */
#pragma once
// The progress bar: a marker slides along the bar as the ball covers the road.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace Tobrelle::Pogward::Race {

class ProgressionRace : public rt::Component {
  public:
    RT_COMPONENT(ProgressionRace)
    ProgressionRace() = default;
    // Width and progress are not copied: a clone measures its own bar in StartUp.
    ProgressionRace(const ProgressionRace& o) : rt::Component(o), playerImage(o.playerImage) {}

    float width = 0;
    rt::Ref<rt::RectTransform> playerImage;
    // A fraction, not a percentage: 0.5 is halfway, and it passes 1 beyond the finish.
    float progressionPourcent = 0;
    float lastDistZ = 0;

    void DOUpdate(rt::Vec3 ballPosition);
    void OnSceneLoaded();

    // Without this a clone would go on moving the source's marker.
    void OnCloned(const rt::CloneMap& map) override { map.Remap(playerImage); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    void Unsubscribe();
};

}  // namespace Tobrelle::Pogward::Race

using Tobrelle::Pogward::Race::ProgressionRace;
