#include "challenges/challenge_panel.h"

#include "challenges/challenge.h"
#include "challenges/create_challenge_grid.h"
#include "challenges/description_challenge.h"

void ChallengePanel::ShowDescription(const std::shared_ptr<ChallengeLevel>& level) {
    if (description) description->ShowText(level);
}

void ChallengePanel::HideDescription() {
    if (description) description->Hide();
}

void ChallengePanel::ForceHideDescription() {
    if (description) description->ForceHide();
}

void ChallengePanel::RefreshGrid() {
    if (grid) grid->DOAction();
}

void ChallengePanel::Prepare() {
    if (!buildCards) return;
    auto build = std::move(buildCards);
    buildCards = nullptr;
    build();
    if (grid) grid->SettleTurn();
    RefreshGrid();
}

void ChallengePanel::Start() {
    // The grid shows the levels from the first frame, before any scene load or camera choice.
    RefreshGrid();
}

void ChallengePanel::OnDestroy() {
    // The controller may outlive its screen by a few components of the same teardown.
    if (Challenge* c = Challenge::instance)
        if (c->screen == this) c->screen = nullptr;
}
