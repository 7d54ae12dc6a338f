/*
 * Checks scoring and the run-wide values kept in static GlobalVariable members. Landing events go
 * in, and the tests compare the points raised through onAddPoint with the floating text taken from
 * the pool. Further tests cover the reset between runs, the road length and level writes, and the
 * ranges of the random spacing. The statics are shared, so the tests rely on the fixture's start
 * to set up a known state.
 */
#include "core/global_variable.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "level/pool_manager_elements.h"

namespace {

// Records points through a listener that is a plain function pointer, which is why the list is
// static and is cleared for each test. The listener is added after the game scene has started.
class ScoringTest : public GameTest {
  protected:
    void SetUp() override {
        StartToGameScene();
        points.clear();
        ListenerManager::onAddPoint->AddListener(+[](int n) { points.push_back(n); });
    }
    // Raises a landing event and returns the floating text it showed ("" when none).
    template <class E>
    std::string Land(E& event) {
        // The labels are reused in rotation, so the spawn count before the event, modulo the pool
        // size, is the slot this landing takes. An unchanged count means that no text was shown.
        PoolManager* pm = PoolManager::instance;
        const int before = pm->countTextScoreSpawn;
        event->Invoke(rt::Vec3{0, 1, 20});
        if (pm->countTextScoreSpawn == before) return "";
        auto* label = pm->scoreAndPerfectTexts[size_t(before) % pm->scoreAndPerfectTexts.size()];
        EXPECT_TRUE(label->gameObject()->activeSelf());
        return label->textLabel.text;
    }
    std::string Word(int i) { return GlobalVariable::perfectString[size_t(i)]; }
    static inline std::vector<int> points;
};

// Each perfect raises the combo first and then scores it, giving 2, 3 and 4. An idle bounce scores
// the current combo without changing it, and a reset drops it to 1, which the next idle bounce
// scores again.
TEST_F(ScoringTest, PerfectsBuildTheComboAndPlainLandingsScoreIt) {
    EXPECT_EQ(Land(ListenerManager::onPerfect), Word(1) + "\n+2");
    EXPECT_EQ(Land(ListenerManager::onPerfect), Word(2) + "\n+3");
    EXPECT_EQ(Land(ListenerManager::onPerfect), Word(3) + "\n+4");
    EXPECT_EQ(Land(ListenerManager::onIdleBounce), "+4");
    EXPECT_EQ(Land(ListenerManager::onResetPerfect), "+1");
    EXPECT_EQ(Land(ListenerManager::onIdleBounce), "+1");
    EXPECT_EQ(points, (std::vector<int>{2, 3, 4, 4, 1, 1}));
}

// The combo rises as usual and the result is multiplied by ten: 2 becomes 20, and 1 after the
// reset becomes 10. The fever text takes the place of the word, so the word counter stands still.
TEST_F(ScoringTest, FeverScoresAndShowsTenfoldAndKeepsTheWordCounter) {
    ListenerManager::onFeverModeStart->Invoke();
    const int words = GlobalVariable::count;
    EXPECT_EQ(Land(ListenerManager::onPerfect), "FEVER!!\n+20");
    EXPECT_EQ(GlobalVariable::count, words);
    EXPECT_EQ(Land(ListenerManager::onIdleBounce), "+20");
    EXPECT_EQ(Land(ListenerManager::onResetPerfect), "+10");
    EXPECT_EQ(points, (std::vector<int>{20, 20, 10}));
    // Any scene change ends fever.
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_FALSE(GlobalVariable::isFeverMode);
    // Fever is switched on again so that the start of a load is tested apart from its end.
    ListenerManager::onFeverModeStart->Invoke();
    ListenerManager::onSceneLoading->Invoke();
    EXPECT_FALSE(GlobalVariable::isFeverMode);
}

TEST_F(ScoringTest, RaceModeShowsOnlyThePerfectWord) {
    GlobalVariable::isRaceMode(true);
    EXPECT_EQ(Land(ListenerManager::onIdleBounce), "");
    EXPECT_EQ(Land(ListenerManager::onPerfect), Word(1));
    // Only the perfect scored: an idle bounce in race mode gives neither text nor points.
    EXPECT_EQ(points, (std::vector<int>{2}));
}

TEST_F(ScoringTest, ListenersAreRegisteredOncePerApplicationRun) {
    GlobalVariable::StartPerfectManager();
    // Clearing the flag forces a second registration; a doubled listener would score each landing
    // twice.
    GlobalVariable::isInit = false;
    GlobalVariable::StartPerfectManager();  // removes before adding
    EXPECT_EQ(ListenerManager::onPerfect->ListenerCount(), 1u);
    EXPECT_EQ(ListenerManager::onIdleBounce->ListenerCount(), 1u);
    EXPECT_EQ(ListenerManager::onResetPerfect->ListenerCount(), 1u);
}

TEST_F(ScoringTest, ResetStartsARunAfresh) {
    GlobalVariable::perfectCount = 6;
    GlobalVariable::spikeCount = GlobalVariable::notMovingPlatformCount = 4;
    GlobalVariable::currentScalePlatform = 1.2f;
    // A copy, because Reset shuffles the words in place; sorting both lists afterwards compares
    // their content without regard to order.
    auto words = GlobalVariable::perfectString;
    GlobalVariable::Reset();
    EXPECT_EQ(GlobalVariable::perfectCount, 1);
    EXPECT_EQ(GlobalVariable::spikeCount, 0);
    EXPECT_EQ(GlobalVariable::notMovingPlatformCount, 4);
    EXPECT_FLOAT_EQ(GlobalVariable::currentScalePlatform, 3.840428f);
    EXPECT_FLOAT_EQ(GlobalVariable::currentSpeedBounceInSeconds, 0.255f);
    EXPECT_FLOAT_EQ(GlobalVariable::ratioSpeed(), 1.0f);
    GlobalVariable::currentSpeedBounceInSeconds = 0.15f;
    // The ratio is the current bounce time over the starting one, here 0.15 / 0.255, about 0.59.
    EXPECT_FLOAT_EQ(GlobalVariable::ratioSpeed(), 0.15f / 0.255f);
    std::sort(words.begin(), words.end());
    auto now = GlobalVariable::perfectString;
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, words);  // shuffled, never shortened
}

class LevelsTest : public GameTest {};

// Level 1 gives 30 platforms and level 3 gives 50, and the end lies 5 units per platform away: 150
// and 250. A stored race level has no effect until race mode is chosen.
TEST_F(LevelsTest, RoadLengthFollowsTheLevelOfTheChosenMode) {
    Start();
    EXPECT_EQ(GlobalVariable::ENDLESS_LEVEL(), 1);
    EXPECT_EQ(GlobalVariable::RACE_LEVEL(), 1);
    EXPECT_EQ(GlobalVariable::GetNumberOfPlatformRaceMode(), 30);
    EXPECT_FLOAT_EQ(GlobalVariable::distZEnd(), 150);
    GlobalVariable::RACE_LEVEL(3);
    EXPECT_EQ(GlobalVariable::GetNumberOfPlatformRaceMode(), 30);  // endless still chosen
    GlobalVariable::isRaceMode(true);
    EXPECT_EQ(GlobalVariable::GetNumberOfPlatformRaceMode(), 50);
    EXPECT_FLOAT_EQ(GlobalVariable::distZEnd(), 250);
}

TEST_F(LevelsTest, EndlessLevelWriteSavesAndNotifiesUnlessAskedNotTo) {
    Start();
    static std::vector<int> heard;
    heard.clear();
    ListenerManager::onEndlessLevelChanged->AddListener(+[](int l) { heard.push_back(l); });
    GlobalVariable::ENDLESS_LEVEL(4);
    GlobalVariable::SetLevelEndlessWithoutNotif(5);
    // Level 5 is missing from the list although it is both saved and held in memory, as the checks
    // below show.
    EXPECT_EQ(heard, (std::vector<int>{4}));
    EXPECT_EQ(Saved::ENDLESS_LEVEL.Get(), 5);
    EXPECT_EQ(GlobalVariable::_ENDLESS_LEVEL, 5);
}

// Both ends of each range are inclusive. The draws are random, so 500 rounds make a wrong bound
// likely to show, not certain.
TEST(RandomCounts, SpacingDrawsStayInTheirRanges) {
    for (int i = 0; i < 500; ++i) {
        int a = GlobalVariable::waitCountMultiplePatformEndlessMode();
        int b = GlobalVariable::LIMIT_waitCountMultiplePatformEndlessMode();
        ASSERT_TRUE(a >= 30 && a <= 59) << a;
        ASSERT_TRUE(b >= 10 && b <= 29) << b;
    }
}

}  // namespace
