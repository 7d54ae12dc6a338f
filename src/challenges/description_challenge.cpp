#include "challenges/description_challenge.h"

#include <string>

#include "challenges/challenge.h"
#include "platform/tween/shortcuts.h"

std::string DescriptionChallenge::TitleOf(const ChallengeLevel& level) {
    return ChallengeTerm("CHALLENGE") + " " + std::to_string(level.index + 1);
}

std::string DescriptionChallenge::DetailOf(const ChallengeLevel& level) {
    const std::string game = ChallengeTerm("GAME_TYPE_" + std::string(ToName(level.gameType)));
    if (level.challengeType == CHALLENGE_TYPE::GET_X_POINT) return game;
    std::string bounces =
        ChallengeCountTerm("CHALLENGE_BOUNCES", level.targetNumberOfPlatforms_save);
    const std::string n = std::to_string(level.targetNumberOfPlatforms_save);
    for (size_t at = bounces.find("{[XXX]}"); at != std::string::npos;
         at = bounces.find("{[XXX]}", at + n.size()))
        bounces.replace(at, 7, n);
    return bounces + "  \u00b7  " + game;
}

void DescriptionChallenge::SetHidden() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
}

void DescriptionChallenge::SetShown() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksTouches = true;
}

void DescriptionChallenge::StopFades() {
    rt::DOKill(this);
}

void DescriptionChallenge::ShowText(std::shared_ptr<ChallengeLevel> level) {
    if (!level) return;
    if (Challenge* c = Challenge::instance) {
        c->Labels().SetChallengeType("");
        c->Labels().SetChallengeTarget("");
    }
    challengeLevel = std::move(level);
    if (textTitle) textTitle->text = TitleOf(*challengeLevel);
    if (textDescription) textDescription->text = challengeLevel->ToString();
    if (textDetail) textDetail->text = DetailOf(*challengeLevel);
    // Activation comes before the fade because OnEnable calls SetHidden, which would set the alpha
    // back to 0.
    gameObject()->SetActive(true);
    StopFades();
    SetHidden();
    if (!canvasGroup) return;
    rt::DOFloat(canvasGroup.get(), &canvasGroup->alpha, 1, fadeTime)
        .SetEase(rt::Ease::Linear)
        .SetRealClock()
        .SetTarget(this)
        .OnComplete([this] { SetShown(); });
}

void DescriptionChallenge::Hide() {
    if (!canvasGroup || canvasGroup->alpha <= 0.1f) return;
    StopFades();
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
    rt::DOFloat(canvasGroup.get(), &canvasGroup->alpha, 0, fadeTime)
        .SetEase(rt::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this] { SetHidden(); });
}

// The fade is stopped before the alpha is cleared; a fade in left running would raise it again and
// end in SetShown.
void DescriptionChallenge::ForceHide() {
    StopFades();
    SetHidden();
}
