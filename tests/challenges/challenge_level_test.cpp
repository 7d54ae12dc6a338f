/*
 * Checks a challenge level as a plain value, without a game world: its storage key, its null state
 * and its rule text. The running target may change during play, while key and text keep using the
 * saved one.
 */
#include "challenges/challenge_level.h"

#include <gtest/gtest.h>

#include "challenges/fake_translation.h"

namespace {

TEST(ChallengeLevelTest, StoredKeyNamesTypeTwiceWithTheSavedTargetAndCamera) {
    ChallengeLevel level(CHALLENGE_TYPE::NO_PERFECT, GAME_TYPE::FAST, 150, 30);
    level.challengeCamera = CHALLENGE_CAMERA::CAMERA_INVERT;
    level.targetNumberOfPlatforms = 12;  // counted down mid-run: the key keeps the saved target
    // The doubled CAMERA is right: the camera's own name starts with that word. The last
    // constructor argument, 30, is not part of the key.
    EXPECT_EQ(level.playerPrefString(),
              "ChallengeLevel_NO_PERFECT_targetNumberOfPlatforms_150_CHALLENGE_CAMERA_CAMERA_INVERT"
              "_CHALLENGE_TYPE_NO_PERFECT_GAME_TYPE_FAST");
    level.Reset();
    EXPECT_EQ(level.targetNumberOfPlatforms, 150);
}

TEST(ChallengeLevelTest, EmptyLevelIsNullAndHasNoRuleText) {
    ChallengeLevel empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(empty.targetNumberOfPlatforms, -1);
    EXPECT_EQ(empty.challengeType, CHALLENGE_TYPE::NONE);
    EXPECT_EQ(empty.challengeCamera, CHALLENGE_CAMERA::NORMAL);
    EXPECT_EQ(empty.ToString(), "");
    // A target of -1 alone, or NONE alone, is no challenge either.
    ChallengeLevel noTarget(CHALLENGE_TYPE::NO_PERFECT, GAME_TYPE::CLASSIC, -1, 0);
    ChallengeLevel noType(CHALLENGE_TYPE::NONE, GAME_TYPE::CLASSIC, 50, 0);
    EXPECT_TRUE(noTarget.isNull());
    EXPECT_TRUE(noType.isNull());
    EXPECT_FALSE(ChallengeLevel(CHALLENGE_TYPE::GET_X_POINT, GAME_TYPE::SLOW, 50, 0).isNull());
}

TEST(ChallengeLevelTest, RuleTextFillsEveryPlaceholderWithTheSavedTarget) {
    // Not passed to the level: the texts take effect through the object being alive.
    FakeTranslation texts(
        {{"GET_X_POINT", "Get {[XXX]} points ({[XXX]})"}, {"ONLY_PERFECT", "<ONLY_PERFECT>"}});
    ChallengeLevel points(CHALLENGE_TYPE::GET_X_POINT, GAME_TYPE::CLASSIC, 100, 20);
    // Differs from the saved 100, so a text built from the running count would show 3.
    points.targetNumberOfPlatforms = 3;
    EXPECT_EQ(points.ToString(), "Get 100 points (100)");
    // A text without a placeholder comes back unchanged, with no 200 added.
    EXPECT_EQ(ChallengeLevel(CHALLENGE_TYPE::ONLY_PERFECT, GAME_TYPE::SLOW, 200, 79).ToString(),
              "<ONLY_PERFECT>");
}

}  // namespace
