#pragma once
// What the challenge model asks of its screen beyond the panel's canvas group: the
// description popup and the grid. The screen components implement it; without one the model
// still runs (headless runs, tests).
#include <memory>

class ChallengeLevel;

class ChallengeScreen {
  public:
    virtual ~ChallengeScreen() = default;
    virtual void ShowDescription(const std::shared_ptr<ChallengeLevel>& level) {}
    virtual void HideDescription() {}
    virtual void ForceHideDescription() {}
    // Rebuild the grid buttons from the model's levels (CreateChallengeGrid.DOAction).
    virtual void RefreshGrid() {}
    // Called before the screen opens: builds, on the first open, what only it shows.
    virtual void Prepare() {}
};
