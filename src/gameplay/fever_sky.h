#pragma once
// A fever effect of the camera: while enabled, the sky and the fog glow in the fever colour
// and the view widens a little, so the rush of fever reads at a glance. Disabling it puts
// back what it changed.
#include "platform/math/vec.h"
#include "platform/render/camera.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/tween/tween.h"

class FeverSky : public rt::Component {
  public:
    RT_COMPONENT(FeverSky)
    rt::Ref<rt::Camera> cam;
    rt::Color feverColor = rt::Color::Hex(0xff9d5c);
    float fieldOfViewBoost = 8;
    float blendSeconds = 0.3f;

    bool applied() const { return applied_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool applied_ = false;
    rt::Color savedSky_{}, savedFog_{};
    float savedFieldOfView_ = 0;
    rt::Tween widen_;
};
