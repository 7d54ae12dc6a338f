/*
 * Connects the challenge screen's close, popup-close and launch buttons to the Challenge
 * controller. Each component subscribes to its own Button in Awake, and a tap passes through
 * OnTapped to the public OnClicked. With no controller present, a click does nothing.
 */
#include "challenges/challenge_buttons.h"

#include "challenges/challenge.h"
#include "challenges/description_challenge.h"
#include "platform/ui/button.h"
#include "race/race_manager.h"

namespace {

// The type of `self` depends on C, so the calls need the `template` keyword; without it the `<`
// would be read as less-than.
template <auto Method, class C>
void ListenToOwnButton(C* self) {
    if (auto* b = self->gameObject()->template GetComponent<rt::Button>())
        b->onClick.template AddListener<Method>(self);
}

}  // namespace

void ButtonCloseChallenge::Awake() {
    ListenToOwnButton<&ButtonCloseChallenge::OnTapped>(this);
}
void ButtonCloseChallenge::OnTapped() {
    OnClicked();
}
void ButtonCloseChallenge::OnClicked() {
    if (Challenge* c = Challenge::instance) c->CloseChallenge();
}

void ButtonCloseDescriptionChallenge::Awake() {
    ListenToOwnButton<&ButtonCloseDescriptionChallenge::OnTapped>(this);
}
void ButtonCloseDescriptionChallenge::OnTapped() {
    OnClicked();
}
void ButtonCloseDescriptionChallenge::OnClicked() {
    if (Challenge* c = Challenge::instance)
        if (c->screen) c->screen->HideDescription();
}

void ButtonLaunchChallenge::Awake() {
    ListenToOwnButton<&ButtonLaunchChallenge::OnTapped>(this);
    if (!description) description = gameObject()->GetComponentInParent<DescriptionChallenge>();
}
void ButtonLaunchChallenge::OnTapped() {
    OnClicked();
}
void ButtonLaunchChallenge::OnClicked() {
    Challenge* c = Challenge::instance;
    // Without a popup that holds a level there is nothing to launch, so the press is dropped
    // before race mode is touched.
    if (!c || !description || !description->challengeLevel) return;
    c->Labels().SetChallengeType("");
    c->Labels().SetChallengeTarget("");
    c->LaunchChallenge(description->challengeLevel);
    // A challenge is played from the endless mode: the menu labels follow.
    if (RaceManager* race = RaceManager::instance) race->OnClickedRacedMode(false);
}
