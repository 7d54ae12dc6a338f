#pragma once
// One challenge of the grid: its rule, game type, camera kind and target, with the solved flag
// kept per camera kind in the preference store.
#include <string>
#include <string_view>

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

// Member names as they appear in stored keys; "" for a value outside the enumeration.
std::string_view ToName(CHALLENGE_TYPE t);
std::string_view ToName(GAME_TYPE t);
std::string_view ToName(CHALLENGE_CAMERA c);

// The translated text of a term (the term itself when no translation is wired).
std::string ChallengeTerm(const std::string& term);
// ChallengeTerm for a text that goes with the number n (its plural form, where there is one).
std::string ChallengeCountTerm(const std::string& term, long long n);

class ChallengeLevel {
  public:
    CHALLENGE_CAMERA challengeCamera = CHALLENGE_CAMERA::NORMAL;
    CHALLENGE_TYPE challengeType = CHALLENGE_TYPE::NONE;
    GAME_TYPE gameType = GAME_TYPE::CLASSIC;
    // Points for GET_X_POINT, bounces left for the others while the challenge runs.
    int targetNumberOfPlatforms = -1;
    // The target as generated: shown, stored in the key, and restored after a run.
    int targetNumberOfPlatforms_save = 0;
    int index = 0;

    // The empty level: no challenge.
    ChallengeLevel() = default;
    ChallengeLevel(CHALLENGE_TYPE type, GAME_TYPE gameType, int target, int index);

    bool isNull() const {
        return targetNumberOfPlatforms == -1 || challengeType == CHALLENGE_TYPE::NONE;
    }
    bool IsSolved() const;
    void SetIsSolved() const;
    void Reset() { targetNumberOfPlatforms = targetNumberOfPlatforms_save; }
    // The rule text shown in the menu and the description popup.
    std::string ToString() const;
    // Key of the solved flag for this level and its current camera kind.
    std::string playerPrefString() const;
};
