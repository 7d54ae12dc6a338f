#include "challenges/challenge_level.h"

#include "core/saved_state.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"

// These strings go into the saved keys and also serve as translation terms, so changing one loses
// track of the flags stored under it.
std::string_view ToName(CHALLENGE_TYPE t) {
    switch (t) {
        case CHALLENGE_TYPE::GET_X_POINT:
            return "GET_X_POINT";
        case CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS:
            return "DONT_MISS_ANY_DIAMONDS";
        case CHALLENGE_TYPE::MISS_ALL_DIAMONDS:
            return "MISS_ALL_DIAMONDS";
        case CHALLENGE_TYPE::NO_PERFECT:
            return "NO_PERFECT";
        case CHALLENGE_TYPE::ONLY_PERFECT:
            return "ONLY_PERFECT";
        case CHALLENGE_TYPE::NONE:
            return "NONE";
    }
    return "";
}

std::string_view ToName(GAME_TYPE t) {
    switch (t) {
        case GAME_TYPE::CLASSIC:
            return "CLASSIC";
        case GAME_TYPE::CRAZY_PLATFORM:
            return "CRAZY_PLATFORM";
        case GAME_TYPE::FAST:
            return "FAST";
        case GAME_TYPE::SLOW:
            return "SLOW";
    }
    return "";
}

std::string_view ToName(CHALLENGE_CAMERA c) {
    switch (c) {
        case CHALLENGE_CAMERA::NORMAL:
            return "NORMAL";
        case CHALLENGE_CAMERA::CAMERA_INVERT:
            return "CAMERA_INVERT";
        case CHALLENGE_CAMERA::CAMERA_ORTHO:
            return "CAMERA_ORTHO";
    }
    return "";
}

std::string ChallengeTerm(const std::string& term) {
    rt::Translation* t = rt::Services::Get().translation;
    return t ? t->Translate(term) : term;
}

std::string ChallengeCountTerm(const std::string& term, long long n) {
    rt::Translation* t = rt::Services::Get().translation;
    if (!t) return term;
    auto text = t->FindCount(term, n);
    return text ? *text : t->Translate(term);
}

// The camera is not a parameter: it stays NORMAL until the grid assigns it, and that assignment
// changes the key.
ChallengeLevel::ChallengeLevel(CHALLENGE_TYPE type, GAME_TYPE gameType, int target, int index)
    : challengeType(type),
      gameType(gameType),
      targetNumberOfPlatforms(target),
      targetNumberOfPlatforms_save(target),
      index(index) {}

bool ChallengeLevel::IsSolved() const {
    return Saved::ChallengeSolved.Get(playerPrefString());
}

void ChallengeLevel::SetIsSolved() const {
    Saved::ChallengeSolved.Set(playerPrefString(), true);
}

std::string ChallengeLevel::ToString() const {
    switch (challengeType) {
        case CHALLENGE_TYPE::GET_X_POINT: {
            std::string text = ChallengeCountTerm("GET_X_POINT", targetNumberOfPlatforms_save);
            const std::string mark = "{[XXX]}";
            const std::string value = std::to_string(targetNumberOfPlatforms_save);
            for (size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
            return text;
        }
        case CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS:
        case CHALLENGE_TYPE::MISS_ALL_DIAMONDS:
        case CHALLENGE_TYPE::NO_PERFECT:
        case CHALLENGE_TYPE::ONLY_PERFECT:
            return ChallengeTerm(std::string(ToName(challengeType)));
        case CHALLENGE_TYPE::NONE:
            break;
    }
    return "";
}

// The index is not part of the key, so two levels that agree in everything else share one solved
// flag. The type name goes in twice: GET_X_POINT with target 25 starts
// "ChallengeLevel_GET_X_POINT_targetNumberOfPlatforms_25" and names the type again after the
// camera.
std::string ChallengeLevel::playerPrefString() const {
    const std::string type(ToName(challengeType));
    return "ChallengeLevel_" + type + "_targetNumberOfPlatforms_" +
           std::to_string(targetNumberOfPlatforms_save) + "_CHALLENGE_CAMERA_" +
           std::string(ToName(challengeCamera)) + "_CHALLENGE_TYPE_" + type + "_GAME_TYPE_" +
           std::string(ToName(gameType));
}
