#pragma once
// Greys out a rewarded-video button while no video can be shown.
#include "platform/runtime/component.h"

namespace rt {
class CanvasGroup;
}

class CanvasGroupRewardedVideoAvailable : public rt::Component {
  public:
    RT_COMPONENT(CanvasGroupRewardedVideoAvailable)
    CanvasGroupRewardedVideoAvailable() = default;
    CanvasGroupRewardedVideoAvailable(const CanvasGroupRewardedVideoAvailable& o)
        : rt::Component(o), enabledButton(o.enabledButton) {}

    // The button's group; taken from the same object when none is set.
    rt::CanvasGroup* canvasGroup = nullptr;
    bool enabledButton = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    rt::Routine Watch();
    rt::RoutineHandle watch_;
};
