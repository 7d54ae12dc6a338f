#pragma once
// The title screen's button that opens the challenge screen. Challenges are played from the
// endless mode only: in race mode the button is dimmed and takes no touches.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

class ButtonOpenChallenge : public rt::Component {
  public:
    RT_COMPONENT(ButtonOpenChallenge)

    static constexpr float kDimmedAlpha = 0.3f;
    static constexpr int kCheckEveryFrames = 5;

    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::SceneObject> parent;      // unused; kept with the component's fields
    rt::Ref<rt::SceneObject> parentTemp;  // unused

    void OnClicked();
    void Apply(bool isRaceMode);
    void OnRaceModeClicked(bool isRaceMode) { Apply(isRaceMode); }

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(canvasGroup);
        m.Remap(parent);
        m.Remap(parentTemp);
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnTapped();
};
