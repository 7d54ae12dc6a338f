#pragma once
// The landing splash: a ring laid flat under the ball at touch-down. It pops out and stays
// on its platform (dropping away with it) until the platform is recycled. Off with the
// SPLASH_SPRITE flag.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class Splash : public rt::Component {
  public:
    RT_COMPONENT(Splash)
    // Height under its parent: the parent sits this far above the disc's top.
    static constexpr float kLocalY = -0.6f;
    static constexpr float kPopSeconds = 0.15f;

    // Shows the splash where the ball touched down.
    void DOAnim(rt::Vec3 bouncePosition);

  protected:
    void Awake() override;
    void OnDisable() override;
};
