#pragma once
// The letter floating over a platform: touched by the ball it is taken, never lethal.
#include "level/pickups.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

class Bonus : public rt::Component, public ICollision {
  public:
    RT_COMPONENT(Bonus)
    rt::Ref<rt::Collider> m_collider;
    // Where the letter floats over its disc; the scene lifts it to where it reads.
    rt::Vec3 restPosition{0, 0.14f, 0};

    bool DOOnTriggerEnter() override;
    void OnCloned(const rt::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
