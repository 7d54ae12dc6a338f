#pragma once
// One of the three camera-kind buttons of the challenge screen. A press chooses its kind for
// every challenge; its label is green while its kind is the chosen one.
#include "core/event_payloads.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

class ButtonChallengeType : public rt::Component {
  public:
    RT_COMPONENT(ButtonChallengeType)

    CHALLENGE_CAMERA challengeCamera = CHALLENGE_CAMERA::NORMAL;
    rt::Ref<rt::Text> label;  // its own text label
    rt::Color chosenColor{0.18f, 0.77f, 0.42f, 1};
    rt::Color otherColor = rt::Color::White();

    // Raises onClickedChallengeCameraType with this button's kind.
    void OnClicked();
    void OnCameraChosen(CHALLENGE_CAMERA chosen);
    void OnSceneLoaded();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(label); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    void OnTapped();
    rt::RoutineHandle startUp_{};
};
