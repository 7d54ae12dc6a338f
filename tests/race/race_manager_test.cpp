/*
 * Checks the race controller: the bot count and labels it derives from the saved mode and level,
 * the events that change those labels, how it hides during a challenge, and the order of bot
 * skins. The tests set the saved values before the start or raise the listener events by hand,
 * then read the labels.
 */
#include "race/race_manager.h"

#include <set>

#include "race/race_endings.h"
#include "race_fixture.h"

namespace {

class RaceManagerTest : public RaceTest {};

TEST_F(RaceManagerTest, ForcedLevelsRaceAtLevelSevenHasTwoBotsAndScoresThreeHundred) {
    StartRace({{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 7}});
    ASSERT_TRUE(Debug::FORCE_LEVELS);
    // With forced levels on, levelRace is 1 although RACE_LEVEL is 7. The bot count follows
    // levelRace, giving 2, while the label shows 7.
    EXPECT_EQ(rm()->levelRace, 1);
    EXPECT_EQ(rm()->numOfBotsToSpawn, 2);
    EXPECT_EQ(rm()->textNumberOfRacers->text, "3 players");
    EXPECT_EQ(rm()->textNumRace->text, "RACE 7");
    EXPECT_TRUE(rm()->textNumRace->gameObject()->activeSelf());
    EXPECT_FALSE(rm()->textENDLESS->gameObject()->activeSelf());
    EXPECT_EQ(GlobalVariable::GetNumberOfPlatformRaceMode(), 90);
    // 90 rows of 5 units each.
    EXPECT_FLOAT_EQ(RaceManager::distZEnd(), 450.0f);
    EXPECT_EQ(RaceEndings::RaceScore(), 300);
}

TEST_F(RaceManagerTest, BotCountTruncatesLevelTimesOneAndAHalfPlusOne) {
    // Level 3 gives 3 * 1.5 + 1 = 5.5, cut to 5; level 7 gives 11.5, cut to 11.
    const int expected[][2] = {{1, 2}, {2, 4}, {3, 5}, {4, 7}, {7, 11}};
    for (auto [level, bots] : expected) EXPECT_EQ(RaceManager::BotsForLevel(level), bots) << level;
}

TEST_F(RaceManagerTest, ModeSwitchAndGameStartRelabelTheMenu) {
    StartRace({{"IS_RACE_MODE", 0}, {"ENDLESS_LEVEL", 4}, {"RACE_LEVEL", 2}});
    EXPECT_EQ(rm()->textENDLESS->text, "LEVEL 4");
    EXPECT_FALSE(rm()->textNumRace->gameObject()->activeSelf());
    EXPECT_FALSE(rm()->textInGame->gameObject()->activeSelf());

    ListenerManager::onGameStart->Invoke();
    EXPECT_TRUE(rm()->textInGame->gameObject()->activeSelf());
    EXPECT_EQ(rm()->textInGame->text, "LEVEL 4");

    GlobalVariable::isRaceMode(true);
    // The event carries the switch to the labels, so the mode variable is set before it is raised.
    ListenerManager::onRaceModeClicked->Invoke(true);
    EXPECT_FALSE(rm()->textInGame->gameObject()->activeSelf());
    EXPECT_TRUE(rm()->textNumRace->gameObject()->activeSelf());
    EXPECT_EQ(rm()->textNumRace->text, "RACE 2");
    ListenerManager::onGameStart->Invoke();
    EXPECT_EQ(rm()->textInGame->text, "RACE 2");

    // The level in the event is written to the in-game label even though race mode is still on.
    ListenerManager::onEndlessLevelChanged->Invoke(5);
    EXPECT_EQ(rm()->textInGame->text, "LEVEL 5");
}

TEST_F(RaceManagerTest, WhileAChallengeRunsTheRaceControllerHidesAndLeavesItsLabels) {
    StartRace();
    // Static so that the hook, a lambda without captures, can read it.
    static bool challenge = false;
    RaceLinks::challengeRuns = [] { return challenge; };
    challenge = true;
    // A marker text: it survives only if Refresh leaves before writing the labels.
    rm()->textNumRace->text = "kept";
    rm()->Refresh();
    EXPECT_FALSE(rm()->gameObject()->activeSelf());
    EXPECT_EQ(rm()->textNumRace->text, "kept");
    challenge = false;
}

TEST_F(RaceManagerTest, SkinPathsComeInTurnAndRepeat) {
    StartRace();
    std::vector<std::string> first;
    for (int i = 0; i < 3; ++i) first.push_back(rm()->GetSkinPath());
    // A set is compared because the starting skin is not fixed, only that the three differ.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rm()->GetSkinPath(), first[size_t(i)]);
    EXPECT_EQ(rm()->skinPath, first[2]);
}

}  // namespace
