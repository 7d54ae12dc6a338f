#pragma once
// The challenge grid: its descendants' ButtonChallenge components, in hierarchy order, show
// the challenge controller's levels for the chosen camera kind. Choosing a kind turns every
// button (upright, upside down, or askew and a little smaller for the orthographic kind) and
// refreshes the grid.
#include <memory>
#include <vector>

#include "challenges/challenge_level.h"
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/tween/tween.h"

class ButtonChallenge;

class CreateChallengeGrid : public rt::Component {
  public:
    RT_COMPONENT(CreateChallengeGrid)

    static inline CreateChallengeGrid* instance = nullptr;
    static constexpr float kTurnDuration = 0.3f;

    CHALLENGE_CAMERA m_CHALLENGE_CAMERA = CHALLENGE_CAMERA::NORMAL;
    // Size of the buttons while turned askew: turned at full size, a card's corners reach
    // into its neighbours' cells.
    float orthoScale = 1;
    std::vector<ButtonChallenge*> m_ButtonChallenge;  // collected again by every DOAction
    std::vector<std::shared_ptr<ChallengeLevel>> levels;

    // The turn of every grid button for a camera kind (Euler degrees).
    static rt::Vec3 TurnFor(CHALLENGE_CAMERA challengeCamera);

    void DOAction();
    void OnChangeChallengeCamera(CHALLENGE_CAMERA challengeCamera);
    // Puts every card at the current camera kind's turn at once (cards made after the choice).
    void SettleTurn();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::vector<rt::Tween> turns_;
};
