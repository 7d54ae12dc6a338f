#include "race/bot.h"

#include <cmath>
#include <set>

#include "core/saved_state.h"
#include "platform/physics/collider.h"
#include "race_fixture.h"

namespace {

class BotTest : public RaceTest {};

TEST_F(BotTest, PaceGrowsWithTheStartIndex) {
    StartRace();
    InitRace(2);
    EXPECT_FLOAT_EQ(BotWithIndex(0)->speedVariable(), 0.7f);
    EXPECT_FLOAT_EQ(BotWithIndex(1)->speedVariable(), 0.8f);
    EXPECT_FLOAT_EQ(BotWithIndex(0)->transform()->position().z, 5.0f);
    EXPECT_FLOAT_EQ(BotWithIndex(1)->transform()->position().z, 20.0f);
}

TEST_F(BotTest, ABotElevenBehindTheBallForSixHopsDropsOutAndRanksLast) {
    StartRace();
    InitRace(2);
    Bot* bot = BotWithIndex(0);
    // The first bot starts at 5, so this puts the ball 11 ahead before the first hop.
    SetBallZ(16);
    ListenerManager::onGameStart->Invoke();
    int hopsWhileActive = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!bot->gameObject()->activeSelf()) return true;
            // A bot starts on row 1 and its count is 2 during the first hop, so count - 1 is the
            // number of hops begun. The last value stored is from the last check that found the
            // bot active.
            hopsWhileActive = bot->count - 1;
            // The ball is moved along at every check, so the gap stays at 11 however far the bot
            // hops.
            SetBallZ(bot->transform()->position().z + 11);
            return false;
        },
        600));
    EXPECT_EQ(hopsWhileActive, 5);  // dropped as it began its sixth hop
    EXPECT_FLOAT_EQ(bot->transform()->position().z, 0.0f);
    field()->UpdateRanking();
    // The ball and two bots make three, so 3 is last place.
    EXPECT_EQ(bot->gameObject()->GetComponent<Ranking>()->last_rank, 3);
}

TEST_F(BotTest, ABotNearTheBallKeepsRacing) {
    StartRace();
    InitRace(2);
    Bot* bot = BotWithIndex(0);
    ListenerManager::onGameStart->Invoke();
    ASSERT_TRUE(StepUntil(
        [&] {
            SetBallZ(bot->transform()->position().z + 9);
            // A count of 9 means eight hops begun, more than the six after which a bot 11 behind
            // is dropped.
            return bot->count >= 9;
        },
        900));
    EXPECT_TRUE(bot->gameObject()->activeSelf());
}

TEST_F(BotTest, ABallPerfectSlowsOnlyBotsMoreThanThirtyAheadTheMoreTheMoreRacesWereLost) {
    // Each pair is the number of races lost and the speed factor expected for it.
    const std::pair<float, float> cases[] = {{0, 0.7f}, {4, 0.6f}, {10, 0.5f}};
    StartRace();
    for (auto [losses, factor] : cases) {
        Saved::GameOverRaceCount.Set(losses);
        // The round before left the far bot slowed, and the checks for 1.0 need bots that start
        // afresh.
        PoolManager::instance->GetBots(-1);
        InitRace(2);
        Bot* near = BotWithIndex(0);
        Bot* far = BotWithIndex(1);
        SetBallZ(10);
        near->transform()->SetPosition({0, 0, 40});  // exactly 30 ahead: not slowed
        far->transform()->SetPosition({0, 0, 40.5f});
        // IDLE goes first to show that it slows nobody; after SUCCESS the far bot could no longer
        // be checked for 1.0.
        ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::IDLE);
        EXPECT_FLOAT_EQ(far->onPerfectSpeedEffect, 1.0f);
        ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
        EXPECT_FLOAT_EQ(near->onPerfectSpeedEffect, 1.0f) << losses;
        EXPECT_FLOAT_EQ(far->onPerfectSpeedEffect, factor) << losses;
    }
}

TEST_F(BotTest, ABoostDoublesThePaceForASecondThenEasesBack) {
    StartRace();
    InitRace(2);
    Bot* bot = BotWithIndex(0);
    bot->DOSpeed();
    EXPECT_FLOAT_EQ(bot->speedMultiplicator, 2.0f);
    // The pace of 0.7 times the boost of 2.
    EXPECT_FLOAT_EQ(bot->speedVariable(), 1.4f);
    // The two checks fall at 0.9 and 1.4 seconds: the boost is still full at the first and
    // completely gone at the second.
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(bot->speedMultiplicator, 2.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bot->speedMultiplicator, 1.0f);
}

TEST_F(BotTest, NearTheFinishABotLosesItsBoostsAndSlowsTowardSevenTenths) {
    StartRace();
    InitRace(2);
    Bot* bot = BotWithIndex(0);
    ASSERT_TRUE(bot->canSpeedUp);
    bot->transform()->SetPosition({0, 0, GlobalVariable::distZEnd() - 40});
    StepSeconds(1);
    EXPECT_FALSE(bot->canSpeedUp);
    // After one second the bot is partway down from 1 to 0.7, so the value lies strictly between
    // them.
    EXPECT_LT(bot->speedMultiplicator, 0.95f);
    EXPECT_GT(bot->speedMultiplicator, 0.7f);
    // A bot placed again starts its next race at full pace.
    PoolManager::instance->GetBots(-1);
    InitRace(2);
    EXPECT_FLOAT_EQ(BotWithIndex(0)->speedMultiplicator, 1.0f);
}

TEST_F(BotTest, WithoutAPlatformOnItsRowABotHopsInPlaceTowardTheMiddle) {
    StartRace();
    InitRace(2);
    Bot* bot = BotWithIndex(0);
    bot->transform()->SetPosition({3, 0, 5});
    ListenerManager::onGameStart->Invoke();
    float peak = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            peak = std::max(peak, bot->transform()->position().y);
            return bot->count == 3;
        },
        120));
    const rt::Vec3 p = bot->transform()->position();
    // A count of 3 means that the hop to row 2 has just ended, and row 2 lies at 10. The tolerance
    // is there because the position is only looked at between steps.
    EXPECT_NEAR(p.z, 10.0f, 0.1f);
    EXPECT_LE(std::fabs(p.x), GlobalVariable::currentScalePlatform * 0.45f + 1e-3f);
    EXPECT_NEAR(peak, 2.5f, 0.05f);
}

TEST_F(BotTest, ABotAimsAtTheNextRowsPlatformOrItsSidePlatform) {
    StartRace();
    Platform* main = Lay(2, 0, 1);
    Platform* side = Lay(2, 5, 1);
    GlobalVariable::listPlatform.pop_back();  // side platforms are not in the road queue
    RaceScene::linked[main] = side;
    InitRace(2);
    Bot* bot = BotWithIndex(0);
    std::set<Platform*> aimed;
    for (int i = 0; i < 12; ++i) {
        bot->count = 2;
        bot->GetNextPlatform();
        aimed.insert(bot->platform.get());
    }
    EXPECT_EQ(aimed, (std::set<Platform*>{main, side}));

    bot->transform()->SetPosition({12, 0, 5});  // 10 or more away: out of reach
    bot->count = 2;
    bot->GetNextPlatform();
    EXPECT_EQ(bot->platform.get(), nullptr);

    // Further rows are found by their place in the queue; a row behind the ball's next
    // platform is no longer in it.
    bot->transform()->SetPosition({0, 0, 5});
    Platform* row3 = Lay(3, 1);
    Platform* row4 = Lay(4, -2);
    for (auto [row, want] : {std::pair{3, row3}, {4, row4}, {5, nullptr}, {1, nullptr}}) {
        bot->count = row;
        bot->GetNextPlatform();
        EXPECT_EQ(bot->platform.get(), want) << "row " << row;
    }
}

TEST_F(BotTest, OnlyABoostingBotOverAShowingPerfectTargetSpeedsUp) {
    StartRace({{"IS_RACE_MODE", 1}, {"RACE_LEVEL", 7}});
    Platform* p = Lay(1);
    rt::SceneObject* disc = world().CreateObject("Disc", p->gameObject());
    disc->layer = 8;
    disc->AddComponent<rt::CylinderCollider>()->radius = 2;
    InitRace(2);
    Bot* booster = BotWithIndex(0);  // stands on row 1, over the disc
    Bot* other = BotWithIndex(1);
    // Puts it on the same spot as the booster, so that the two differ only in whether they may
    // boost.
    other->transform()->SetPosition({0, 0, 5});
    auto tries = [&](Bot* b) {
        // With odds of at least one half per try, sixty misses in a row are practically
        // impossible, so false means that the bot cannot boost here.
        for (int i = 0; i < 60; ++i) {
            b->count = 2;  // just started its hop to row 2: even odds or better
            b->DORaycast();
            if (b->speedMultiplicator == 2) return true;
        }
        return false;
    };
    EXPECT_FALSE(tries(booster));  // no target showing
    RaceScene::perfect[p] = true;
    EXPECT_FALSE(tries(other));  // never allowed to boost
    EXPECT_TRUE(tries(booster));
    EXPECT_EQ(booster->platformCheckGround.get(), p);
    SetBallZ(30);  // more than 10 away: the ball would not see it
    // The successful boost left this at 2, which would make the first try below look like a new
    // one.
    booster->speedMultiplicator = 1;
    EXPECT_FALSE(tries(booster));
}

}  // namespace
