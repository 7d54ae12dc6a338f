#pragma once
// Greys out a rewarded-video button while no video can be shown.
#include "platform/runtime/component.h"

// The button's group settings until the interface module's canvas group replaces it.
class RewardedButtonGroup : public rt::Component {
  public:
    RT_COMPONENT(RewardedButtonGroup)
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

class CanvasGroupRewardedVideoAvailable : public rt::Component {
  public:
    RT_COMPONENT(CanvasGroupRewardedVideoAvailable)
    CanvasGroupRewardedVideoAvailable() = default;
    CanvasGroupRewardedVideoAvailable(const CanvasGroupRewardedVideoAvailable& o)
        : rt::Component(o), enabledButton(o.enabledButton) {}

    RewardedButtonGroup* canvasGroup = nullptr;
    bool enabledButton = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    rt::Routine Watch();
    rt::RoutineHandle watch_;
};
