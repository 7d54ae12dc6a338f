/*
 * Shows the score and best-score texts on a panel that stays inactive until Show fills it,
 * activates it and grows it from 0.6 to full size on the real clock.
 */
#include "scoring/fall_beat.h"

#include <algorithm>

#include "platform/tween/shortcuts.h"
#include "scoring/term.h"

void FallBeat::Awake() {
    instance = this;
    if (panel) panel->SetActive(false);
}

void FallBeat::OnDestroy() {
    // Clears the slot only if it is still this object's, so a newer instance keeps it.
    if (instance == this) instance = nullptr;
}

std::string FallBeat::BestLine(int score, int bestBefore) {
    // A tie is no new best: 40 against 40 gives "Best score: 40".
    if (score > bestBefore && score > 0) return Scoring::Term("NEW_BEST", "New best!");
    return Scoring::Term("BEST_SCORE", "Best score") + ": " +
           std::to_string(std::max(score, bestBefore));
}

void FallBeat::Show(int score, int bestBefore) {
    if (!panel) return;
    if (scoreText) scoreText->text = std::to_string(score);
    if (bestText) bestText->text = BestLine(score, bestBefore);
    panel->SetActive(true);
    // Real time: the clock may still be frozen from the fall, and the beat is short.
    rt::Transform* t = &panel->transform();
    t->SetLocalScale({0.6f, 0.6f, 1});
    rt::DOScale(t, rt::Vec3{1, 1, 1}, growSeconds).SetEase(rt::Ease::OutBack).SetRealClock();
}
