#pragma once
// The consent-settings button: shown only to players under a consent regime.
#include "platform/runtime/component.h"

class ButtonGDPR : public rt::Component {
  public:
    RT_COMPONENT(ButtonGDPR)
    // Bound to the button's click by whoever builds it.
    void OnClicked();

  protected:
    void Start() override;
};
