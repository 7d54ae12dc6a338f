/*
 * Holds the settings and the tween handle of two widgets; the handle links the loop started in
 * OnEnable to its end in OnDisable.
 */
#pragma once
// Endless rotations of interface elements about the view axis: a rocking one (RotateAnimUI)
// and a slow clockwise turn (UIRotate360). Both stop when disabled.
#include "platform/runtime/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

class RotateAnimUI : public rt::Component {
  public:
    RT_COMPONENT(RotateAnimUI)
    RotateAnimUI() = default;
    // Copies the settings but not tween_, so a copy has no hold on the original's running tween
    // and makes its own when enabled.
    RotateAnimUI(const RotateAnimUI& o)
        : rt::Component(o),
          rotate_from(o.rotate_from),
          rotate_to(o.rotate_to),
          ease(o.ease),
          loopType(o.loopType),
          duration(o.duration),
          rotateMode(o.rotateMode) {}

    // Degrees about z: by default a swing from 6 to -6 takes one second, and Yoyo brings it back
    // in the next.
    float rotate_from = 6;
    float rotate_to = -6;
    rt::Ease ease = rt::Ease::Linear;
    rt::LoopType loopType = rt::LoopType::Yoyo;
    float duration = 1;
    rt::RotateMode rotateMode = rt::RotateMode::Fast;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    rt::Tween tween_;
};

class UIRotate360 : public rt::Component {
  public:
    RT_COMPONENT(UIRotate360)
    UIRotate360() = default;
    UIRotate360(const UIRotate360& o) : rt::Component(o) {}

    static constexpr float kTurnSeconds = 20;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    rt::Tween tween_;
};
