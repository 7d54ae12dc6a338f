/*
 * Follows the race mode: the catcher is active while it is on, and leaving it hides the note at
 * once. A press fades the note in over 0.2 s, holds it for 2 s and fades it out over 0.2 s, after
 * which the note's object is switched off.
 */
#include "race/challenges_locked_hint.h"

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/tween/shortcuts.h"
#include "shell/tb_localization_manager.h"

using LM = ListenerManager;

void ChallengesLockedHint::Start() {
    Apply(GlobalVariable::isRaceMode());
    if (LM::onRaceModeClicked) {
        LM::onRaceModeClicked->AddListener<&ChallengesLockedHint::OnRaceModeClicked>(this);
        // Remembered so that OnDestroy removes only a listener that was really added.
        subscribed_ = true;
    }
}

void ChallengesLockedHint::OnDestroy() {
    // The fade writes into the note's alpha and its callbacks use this component, so it must not
    // outlive either.
    if (note) rt::DOKill(&note->alpha);
    if (subscribed_ && LM::onRaceModeClicked)
        LM::onRaceModeClicked->RemoveListener<&ChallengesLockedHint::OnRaceModeClicked>(this);
}

void ChallengesLockedHint::Apply(bool isRaceMode) {
    if (catcher) catcher->SetActive(isRaceMode);
    if (!isRaceMode) HideNote();
}

bool ChallengesLockedHint::noteShowing() const {
    return note && note->gameObject()->activeSelf() && note->alpha > 0;
}

void ChallengesLockedHint::HideNote() {
    if (!note) return;
    rt::DOKill(&note->alpha);
    note->alpha = 0;
    note->gameObject()->SetActive(false);
}

void ChallengesLockedHint::OnPressed() {
    if (!note) return;
    if (noteText)
        noteText->text = TBLocalizationManager::TranslateOr("CHALLENGES_LEVELS_ONLY",
                                                            "Challenges are played in Levels mode");
    rt::CanvasGroup* g = note.get();
    // A second press also cancels a pending fade-out; the new fade starts from the alpha reached
    // so far.
    rt::DOKill(&g->alpha);
    g->gameObject()->SetActive(true);
    // Menus run while the game clock may be stopped: the note keeps real time.
    rt::DOFloat(g, &g->alpha, 1.0f, kFade).SetTarget(&g->alpha).SetRealClock().OnComplete([this] {
        // Fetched again because the note may have gone during the fade.
        rt::CanvasGroup* n = note.get();
        if (!n) return;
        rt::DOFloat(n, &n->alpha, 0.0f, kFade)
            .SetTarget(&n->alpha)
            .SetDelay(kShown)
            .SetRealClock()
            .OnComplete([this] { HideNote(); });
    });
}
