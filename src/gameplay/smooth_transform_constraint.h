#pragma once
// Makes the visible sphere follow the steering body sideways. The law is a damped approach:
// each frame the gap closes by 1 - e^(-dt / positionSpeed), so positionSpeed is a time
// constant in seconds and the feel is the same at every frame rate. It runs on the real
// clock, so a rush at double game speed does not make the sphere lag more.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/transform.h"

class SmoothTransformConstraint : public rt::Component {
  public:
    RT_COMPONENT(SmoothTransformConstraint)
    rt::Ref<rt::SceneObject> target;  // the steering body
    float positionSpeed = 0.02f;

    // One step of the law: the new X of a follower at x chasing targetX.
    static float Follow(float x, float targetX, float dt, float positionSpeed);

  protected:
    void LateUpdate() override;
};
