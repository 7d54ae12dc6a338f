#include "challenges/button_challenge.h"

#include <optional>
#include <string>

#include "challenges/challenge.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"
#include "platform/ui/button.h"

namespace {

void Show(const rt::Ref<rt::SceneObject>& icon, bool on) {
    if (icon) icon->SetActive(on);
}

}  // namespace

void ButtonChallenge::Awake() {
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonChallenge::OnTapped>(this);
}

// The copied references are remapped through the clone map so that they follow the copy's own
// objects. A new reference field has to be added here too, or it would be left out of the
// remapping.
void ButtonChallenge::OnCloned(const rt::CloneMap& m) {
    m.Remap(textLevelNumber);
    m.Remap(textTarget);
    m.Remap(textUnit);
    m.Remap(solvedFrame);
    for (auto* r : {&Game_Type_Classic, &Game_Type_CrazyPlatform, &Game_Type_CrazyFast,
                    &Game_Type_CrazySlow, &Challenge_Type_GetXPoint,
                    &Challenge_Type_DontMissDiamond, &Challenge_Type_DontTouchDiamond,
                    &Challenge_Type_DontMissPerfect, &Challenge_Type_DontTouchPerfect})
        m.Remap(*r);
}

void ButtonChallenge::Refresh(std::shared_ptr<ChallengeLevel> challengeLevel,
                              CHALLENGE_CAMERA challengeCamera, int i) {
    if (!challengeLevel) return;
    if (textTarget) textTarget->text = std::to_string(challengeLevel->targetNumberOfPlatforms_save);
    if (textUnit) {
        const bool points = challengeLevel->challengeType == CHALLENGE_TYPE::GET_X_POINT;
        // The unit agrees with the number in languages that inflect it ("2 punkty", "5 punktów").
        const int n = challengeLevel->targetNumberOfPlatforms_save;
        rt::Translation* t = rt::Services::Get().translation;
        std::optional<std::string> counted =
            t ? t->FindCount(points ? "CHALLENGE_UNIT_POINTS" : "CHALLENGE_UNIT_BOUNCES", n)
              : std::nullopt;
        textUnit->text = counted ? *counted : points ? pointsUnit : bouncesUnit;
    }

    for (auto* icon : {&Challenge_Type_GetXPoint, &Challenge_Type_DontMissDiamond,
                       &Challenge_Type_DontTouchDiamond, &Challenge_Type_DontMissPerfect,
                       &Challenge_Type_DontTouchPerfect})
        Show(*icon, false);
    m_ChallengeLevel = std::move(challengeLevel);
    m_ChallengeLevel->challengeCamera = challengeCamera;
    m_CHALLENGE_CAMERA = challengeCamera;
    m_CHALLENGE_TYPE = m_ChallengeLevel->challengeType;
    m_GAME_TYPE = m_ChallengeLevel->gameType;

    rt::SceneObject* self = gameObject();
    if (self->childCount() > 0 && self->GetChild(0)->childCount() > 0)
        textLevelNumber = self->GetChild(0)->GetChild(0)->GetComponent<rt::Text>();
    solved_ = m_ChallengeLevel->IsSolved();
    if (textLevelNumber) {
        textLevelNumber->text = std::to_string(i + 1);
        textLevelNumber->color = solved_ ? solvedColor : unsolvedColor;
    }
    if (solvedFrame) {
        solvedFrame->color = solvedColor;
        solvedFrame->SetEnabled(solved_);
    }

    Show(Game_Type_Classic, m_GAME_TYPE == GAME_TYPE::CLASSIC);
    Show(Game_Type_CrazyPlatform, m_GAME_TYPE == GAME_TYPE::CRAZY_PLATFORM);
    Show(Game_Type_CrazyFast, m_GAME_TYPE == GAME_TYPE::FAST);
    Show(Game_Type_CrazySlow, m_GAME_TYPE == GAME_TYPE::SLOW);

    switch (m_CHALLENGE_TYPE) {
        case CHALLENGE_TYPE::GET_X_POINT:
            Show(Challenge_Type_GetXPoint, true);
            break;
        case CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS:
            Show(Challenge_Type_DontMissDiamond, true);
            break;
        case CHALLENGE_TYPE::MISS_ALL_DIAMONDS:
            Show(Challenge_Type_DontTouchDiamond, true);
            break;
        case CHALLENGE_TYPE::NO_PERFECT:
            Show(Challenge_Type_DontTouchPerfect, true);
            break;
        case CHALLENGE_TYPE::ONLY_PERFECT:
            Show(Challenge_Type_DontMissPerfect, true);
            break;
        default:
            break;
    }
}

void ButtonChallenge::OnTapped() {
    OnClicked();
}

void ButtonChallenge::OnClicked() {
    // A tap before the first successful Refresh has no level to show and does nothing.
    if (!m_ChallengeLevel) return;
    if (Challenge* c = Challenge::instance)
        if (c->screen) c->screen->ShowDescription(m_ChallengeLevel);
}
