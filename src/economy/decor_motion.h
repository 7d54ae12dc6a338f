#pragma once
// Idle motion of a piece of upgrade scenery: a steady turn about a local axis (sails, wheels,
// lamps) and a slow bob (balloons, floating islands), so the world around the road lives.
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class DecorMotion : public rt::Component {
  public:
    RT_COMPONENT(DecorMotion)

    rt::Vec3 axis{0, 1, 0};  // local axis of the turn
    float degreesPerSecond = 0;
    float bobHeight = 0;  // up and down around the start height
    float bobPeriod = 4;
    float phase = 0;  // seconds into the bob at start, so neighbours do not move as one

  protected:
    void Awake() override;
    void Update() override;

  private:
    float time_ = 0;
    float angle_ = 0;
    float baseY_ = 0;
    rt::Quat baseRotation_;
};
