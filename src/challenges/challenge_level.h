#pragma once
// One challenge of the grid: its rule, game type, camera and target. The empty level (target
// -1, type NONE) means "no challenge".
#include "core/event_payloads.h"

enum class CHALLENGE_TYPE : int {
    GET_X_POINT = 0,
    DONT_MISS_ANY_DIAMONDS = 1,
    MISS_ALL_DIAMONDS = 2,
    NO_PERFECT = 3,
    ONLY_PERFECT = 4,
    NONE = 5,
};

enum class GAME_TYPE : int { CLASSIC = 0, CRAZY_PLATFORM = 1, FAST = 2, SLOW = 3 };

class ChallengeLevel {
  public:
    ChallengeLevel() = default;
    ChallengeLevel(CHALLENGE_TYPE type, GAME_TYPE game, int target, int index_)
        : challengeType(type),
          gameType(game),
          targetNumberOfPlatforms(target),
          targetNumberOfPlatforms_save(target),
          index(index_) {}

    CHALLENGE_CAMERA challengeCamera = CHALLENGE_CAMERA::NORMAL;
    CHALLENGE_TYPE challengeType = CHALLENGE_TYPE::NONE;
    GAME_TYPE gameType = GAME_TYPE::CLASSIC;
    int targetNumberOfPlatforms = -1;
    int targetNumberOfPlatforms_save = -1;
    int index = 0;

    bool isNull() const {
        return targetNumberOfPlatforms == -1 || challengeType == CHALLENGE_TYPE::NONE;
    }
};
