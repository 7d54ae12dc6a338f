#pragma once
// The title screen's mode button: flips between the endless levels and the races, and wiggles
// now and then to be noticed.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Tobrelle::Pogward::Race {

class ButtonSwitchMode : public rt::Component {
  public:
    RT_COMPONENT(ButtonSwitchMode)
    ButtonSwitchMode() = default;
    ButtonSwitchMode(const ButtonSwitchMode& o)
        : rt::Component(o),
          canvasGroup(o.canvasGroup),
          textToBounce(o.textToBounce),
          levelsLabel(o.levelsLabel),
          raceLabel(o.raceLabel) {}

    static inline ButtonSwitchMode* instance = nullptr;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::SceneObject> textToBounce;
    // The two halves of the button: the mode that is on reads at full strength.
    rt::Ref<rt::Text> levelsLabel, raceLabel;
    rt::Tween tweenerBounce;

    void OnClicked();
    void Show();
    void Hide();

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(canvasGroup);
        map.Remap(textToBounce);
        map.Remap(levelsLabel);
        map.Remap(raceLabel);
    }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    rt::Routine AnnounceStoredMode();
    void DOAnimationBounce();
    void ShowMode();
};

}  // namespace Tobrelle::Pogward::Race

using Tobrelle::Pogward::Race::ButtonSwitchMode;
