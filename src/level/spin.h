#pragma once
// Idle motion of a pickup's body: a turn about its up axis and a gentle bob, so diamonds and
// growth pickups catch the eye. Only the body moves; the pickup's own transform stays the
// game's to place.
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class Spin : public rt::Component {
  public:
    RT_COMPONENT(Spin)
    float degreesPerSecond = 90;
    float bobHeight = 0;  // up and down around the start height
    float bobPeriod = 1.2f;
    float pulse = 0;  // scale swing around the start scale, as a fraction

  protected:
    void Awake() override;
    void Update() override;

  private:
    float phase_ = 0;
    float baseY_ = 0;
    rt::Vec3 baseScale_{1, 1, 1};
    // The turn of one frame, for a step of `turnStep_` degrees.
    bool hasTurn_ = false;
    float turnStep_ = 0;
    rt::Quat turn_{};
};
