#pragma once
// A debug aid: while the first finger (or the mouse) is down, logs what interface elements lie
// under it, front to back.
#include "platform/runtime/component.h"

class EventSystemDebug : public rt::Component {
  public:
    RT_COMPONENT(EventSystemDebug)
    static constexpr int kMaxHits = 16;

  protected:
    void Update() override;
};
