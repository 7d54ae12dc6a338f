#pragma once
// A restless wobble: every frame the target's local position, rotation and scale follow two
// smooth noise curves on the chosen axes.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class AnimeDashShake : public rt::Component {
  public:
    RT_COMPONENT(AnimeDashShake)
    AnimeDashShake() = default;
    AnimeDashShake(const AnimeDashShake& o)
        : rt::Component(o),
          Speed(o.Speed),
          Magnitude(o.Magnitude),
          pX(o.pX),
          pY(o.pY),
          pZ(o.pZ),
          rX(o.rX),
          rY(o.rY),
          rZ(o.rZ),
          sX(o.sX),
          sY(o.sY),
          sZ(o.sZ),
          randomStart(o.randomStart),
          Target(o.Target) {}

    float Speed = 1;
    float Magnitude = 1;
    bool pX = true, pY = true, pZ = false;
    bool rX = true, rY = true, rZ = false;
    bool sX = false, sY = false, sZ = false;
    float randomStart = 0;
    rt::Ref<rt::SceneObject> Target;  // its own object when not set

    // The two noise values at game time t, each in [-Magnitude, Magnitude].
    void Sample(float t, float& a, float& b) const;

    void OnCloned(const rt::CloneMap& m) override { m.Remap(Target); }

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    rt::Vec2 rectBase_{};
};
