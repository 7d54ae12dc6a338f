#pragma once
// Placeholder of a race bot so the pools can hold it; the race code fills it in.
#include "platform/runtime/component.h"

class Bot : public rt::Component {
  public:
    RT_COMPONENT(Bot)
    bool canSpeedUp = false;
};
