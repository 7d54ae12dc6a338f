#pragma once
// A reward panel's image that swells and shrinks without end while it is shown, on real
// time so it keeps breathing while play is frozen.
#include "platform/runtime/component.h"

class AnimateGiftPanelImage : public rt::Component {
  public:
    RT_COMPONENT(AnimateGiftPanelImage)

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
