/*
 * Opens the challenge panel on a tap and keeps the button's canvas group in step with race mode.
 * The mode is applied at start, on each race-mode event and by a poll in Update, so a change made
 * without the event still shows within kCheckEveryFrames frames.
 */
#include "challenges/button_open_challenge.h"

#include "challenges/challenge.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/runtime/time.h"
#include "platform/ui/button.h"

using LM = ListenerManager;

void ButtonOpenChallenge::Awake() {
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonOpenChallenge::OnTapped>(this);
}

void ButtonOpenChallenge::Start() {
    Apply(GlobalVariable::isRaceMode());
    LM::onRaceModeClicked->AddListener<&ButtonOpenChallenge::OnRaceModeClicked>(this);
}

void ButtonOpenChallenge::Update() {
    if (rt::Time::frameCount() % kCheckEveryFrames == 0) Apply(GlobalVariable::isRaceMode());
}

void ButtonOpenChallenge::OnDestroy() {
    LM::onRaceModeClicked->RemoveListener<&ButtonOpenChallenge::OnRaceModeClicked>(this);
}

// Writes the full state each time, so the poll and the event can both call it in any order.
void ButtonOpenChallenge::Apply(bool isRaceMode) {
    if (!canvasGroup) return;
    canvasGroup->alpha = isRaceMode ? kDimmedAlpha : 1.0f;
    canvasGroup->interactable = !isRaceMode;
    canvasGroup->blocksTouches = !isRaceMode;
}

void ButtonOpenChallenge::OnTapped() {
    OnClicked();
}

void ButtonOpenChallenge::OnClicked() {
    if (Challenge* c = Challenge::instance) c->DOActivate(true);
}
