#pragma once
// Placeholder of the road platform so the pools can hold it; the level code fills it in.
#include "platform/runtime/component.h"

class Platform : public rt::Component {
  public:
    RT_COMPONENT(Platform)
    // Subscribes the platform to the bus events it follows.
    virtual void InitListeners() { listenersInitialised = true; }
    bool listenersInitialised = false;
};
