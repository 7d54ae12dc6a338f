#pragma once
// The landing splash: a flat ring that pops out under the ball and fades.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class Splash : public rt::Component {
  public:
    RT_COMPONENT(Splash)
    rt::Color color{1, 1, 1, 0.8f};
    float size = 1.5f;  // scale the ring grows to
    float duration = 0.35f;

    // Shows the splash where the ball touched down.
    void DOAnim(rt::Vec3 bouncePosition);
};
