#pragma once
// What the challenge model asks of its screen: the panel's canvas group, the description
// popup and the grid. The screen components implement it; without one the model still runs
// (headless runs, tests) and only remembers whether the panel is open.
#include <memory>

class ChallengeLevel;

class ChallengeScreen {
  public:
    virtual ~ChallengeScreen() = default;
    // Panel alpha 1 (or 0), interactable and blocking touches (or not).
    virtual void SetPanelShown(bool shown) {}
    // Only the alpha, as the endings fade the panel out during play.
    virtual void SetPanelAlpha(float alpha) {}
    virtual void ShowDescription(const std::shared_ptr<ChallengeLevel>& level) {}
    virtual void HideDescription() {}
    virtual void ForceHideDescription() {}
    // Rebuild the grid buttons from the model's levels (CreateChallengeGrid.DOAction).
    virtual void RefreshGrid() {}
};
