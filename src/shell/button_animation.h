#pragma once
// Press feedback of a menu button: a light haptic tick, the click sound (onClick), and the
// button squeezing to 0.85 of its size and back over 0.2 s on the real clock. While it plays
// the button takes no second press and every gameplay touch is held off.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

class ButtonAnimation : public rt::Component {
  public:
    RT_COMPONENT(ButtonAnimation)
    ButtonAnimation() = default;
    ButtonAnimation(const ButtonAnimation& o) : rt::Component(o) {}

    static constexpr float kPressedScale = 0.85f;
    static constexpr float kHalfDuration = 0.1f;  // real seconds, there and back again

    // Recorded at creation.
    rt::Vec3 defaultScale{1, 1, 1};
    rt::Ref<rt::Button> button;

    void OnClicked();
    void SetInterectable();
    void SetNonInterectable();
    void OnGameStart() { SetButtonInteractable(false); }
    void OnGameOver() { SetButtonInteractable(true); }

    bool playing() const { return press_.IsActive(); }

    void OnCloned(const rt::CloneMap& m) override { m.Remap(button); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetButtonInteractable(bool on);
    void Release(bool completed);
    rt::Tween press_;
    bool pressing_ = false;
};
