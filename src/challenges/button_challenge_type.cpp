/*
 * Ties one camera kind to one button through the shared onClickedChallengeCameraType event. A
 * press only raises the event with the button's kind; the label is recoloured in the listener, so
 * the pressed button and the others update from the same message. The kind is announced again on
 * enable, shortly after start and on scene load, to keep the labels in step with the selected
 * level.
 */
#include "challenges/button_challenge_type.h"

#include "challenges/challenge.h"
#include "core/listener_manager.h"
#include "platform/ui/button.h"

using LM = ListenerManager;

void ButtonChallengeType::Awake() {
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonChallengeType::OnTapped>(this);
    // From creation, so the label is right even for a press made before the first start
    // (opening the screen enables the buttons, and enabling presses one).
    LM::onClickedChallengeCameraType->AddListener<&ButtonChallengeType::OnCameraChosen>(this);
}

void ButtonChallengeType::Start() {
    startUp_ = StartRoutine(StartUp());
}

rt::Routine ButtonChallengeType::StartUp() {
    LM::onSceneLoaded->AddListener<&ButtonChallengeType::OnSceneLoaded>(this);
    // Challenge and CanvasBackground subscribe to the camera event in their own Start, so the
    // default kind is announced a frame later, when they can hear it.
    co_await rt::NextFrame();
    if (challengeCamera == CHALLENGE_CAMERA::NORMAL) OnClicked();
}

void ButtonChallengeType::OnEnable() {
    if (Challenge* c = Challenge::instance) {
        if (c->currentChallengeLevel()->challengeCamera == challengeCamera) OnClicked();
    } else if (challengeCamera == CHALLENGE_CAMERA::NORMAL) {
        OnClicked();
    }
}

void ButtonChallengeType::OnDisable() {
    // A button disabled during that one-frame wait must not announce NORMAL afterwards.
    StopRoutine(startUp_);
}

void ButtonChallengeType::OnDestroy() {
    LM::onClickedChallengeCameraType->RemoveListener<&ButtonChallengeType::OnCameraChosen>(this);
    LM::onSceneLoaded->RemoveListener<&ButtonChallengeType::OnSceneLoaded>(this);
}

void ButtonChallengeType::OnTapped() {
    OnClicked();
}

void ButtonChallengeType::OnClicked() {
    LM::onClickedChallengeCameraType->Invoke(challengeCamera);
}

void ButtonChallengeType::OnCameraChosen(CHALLENGE_CAMERA chosen) {
    if (label) label->color = chosen == challengeCamera ? chosenColor : otherColor;
}

void ButtonChallengeType::OnSceneLoaded() {
    if (Challenge* c = Challenge::instance)
        if (c->currentChallengeLevel()->challengeCamera == challengeCamera) OnClicked();
}
