#pragma once
// The challenge selector as the level content reads it: the selected level and the last
// answers about diamonds and perfect targets. The challenge code fills in the rest.
#include "challenges/challenge_level.h"
#include "platform/runtime/component.h"

class Challenge : public rt::Component {
  public:
    RT_COMPONENT(Challenge)
    static inline Challenge* instance = nullptr;

    ChallengeLevel m_currentChallengeLevel;
    bool m_canShowDiamond = true;
    bool m_canShowPerfectSprite = false;

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
