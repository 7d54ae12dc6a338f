#include "economy/button_daily_gift.h"

#include <gtest/gtest.h>

#include <climits>

#include "../gameplay/run_fixture.h"
#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "platform/runtime/wall_clock.h"
#include "platform/ui/button.h"
#include "shell/canvas_menu_manager.h"

using Tobrelle::DailyGift::ButtonDailyGift;

namespace {

// A Wednesday evening in winter, local time.
const rt::LocalDateTime kStart{2026, 1, 14, 18, 30, 0};

// The fixture owns the wall clock value in seconds. Tests add to it to let hours pass at once,
// then step the app so the countdown runs again and notices.
class DailyGiftTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        clock = rt::WallClock::FromLocal(kStart);
        // The source reads the member through this, so it must be taken out again before the
        // fixture is destroyed.
        rt::WallClock::SetSource([this] { return clock; });
    }
    void TearDown() override {
        // The base tears down first, while the clock source is still in place.
        RunTest::TearDown();
        rt::WallClock::SetSource(nullptr);
        // The flag is static and was switched on through the config, so it would carry over into
        // later tests.
        Debug::FORCE_ACTIVATE_DAILY_GIFT = false;
    }
    // Calling this again within one test starts a new game with the given prefs, which the table
    // tests below rely on.
    void ReadyGift(std::vector<PrefAssignment> prefs, rt::StandInKitOptions kit = {}) {
        AppConfig cfg;
        cfg.flags = {{"FORCE_ACTIVATE_DAILY_GIFT", true}};
        cfg.setPrefs = std::move(prefs);
        cfg.kit = kit;
        ReadyToStart(std::move(cfg));
        gift = world().FindObjectOfType<ButtonDailyGift>();
        ASSERT_TRUE(gift);
        app->StepSeconds(1.5);  // past the start-up's wait: the countdown has run once
    }
    std::string Label() { return gift->txt_timer->text; }
    // Opens the panel, claims, and steps until the success hops have ended.
    void Collect(bool withVideo) {
        ASSERT_TRUE(gift->canClick);
        gift->OnClickedOpenPanelReward();
        app->StepSeconds(0.5);
        ASSERT_TRUE(gift->panelDailyRewarded->interactable);
        // Read before the claim, since a claim without a video raises the number at once.
        const int count = Saved::ButtonDailyGift_NumOfClick.Get();
        if (withVideo)
            gift->OnClickedGetRewardWithRewardedVideo();
        else
            gift->OnClickedGetRewardWithoutRewardedVideo();
        // A claim with a video raises the number at some later step, so both ways wait for it
        // here.
        ASSERT_TRUE(
            StepUntil([&] { return Saved::ButtonDailyGift_NumOfClick.Get() > count; }, 3000));
        // The claim deleted the due date, so its return marks the end of the hops.
        ASSERT_TRUE(StepUntil([&] { return Saved::SavedDate.Has(); }, 3000));
    }
    static PrefAssignment Due(const std::string& text) { return {"SavedDate", text}; }
    int64_t clock = 0;
    ButtonDailyGift* gift = nullptr;
};

TEST_F(DailyGiftTest, WithTheFlagOffTheButtonRemovesItself) {
    ReadyToStart();
    app->StepSeconds(1);
    EXPECT_FALSE(world().FindObjectOfType<ButtonDailyGift>());
}

TEST_F(DailyGiftTest, TheCountdownReadsHoursMinutesSecondsWithoutLeadingZeros) {
    EXPECT_EQ(ButtonDailyGift::CountdownText(7 * 3600 + 59 * 60 + 59), "7:59:59");
    EXPECT_EQ(ButtonDailyGift::CountdownText(5), "0:0:5");
    ReadyGift({Due(rt::WallClock::Format(clock + 7 * 3600 + 59 * 60 + 59))});
    EXPECT_EQ(Label(), "7:59:59");
    EXPECT_FALSE(gift->canClick);
    // The wait was 28799 seconds and 28794 of them pass here, which leaves 5.
    clock += 7 * 3600 + 59 * 60 + 54;
    app->StepSeconds(1.1);
    EXPECT_EQ(Label(), "0:0:5");
    // The clock now equals the due time exactly, and zero seconds left already counts as ready.
    clock += 5;
    app->StepSeconds(1.1);
    EXPECT_TRUE(gift->canClick);
    EXPECT_EQ(Label(), "Collect!");
}

TEST_F(DailyGiftTest, FirstStartSetsTheFirstGiftEightHoursAway) {
    ReadyGift({});
    EXPECT_EQ(Saved::SavedDate.Get(), rt::WallClock::Format(clock + 8 * 3600));
    EXPECT_EQ(Label(), "8:0:0");
    gift->OnClickedOpenPanelReward();  // not ready: nothing opens
    EXPECT_FALSE(gift->panelDailyRewarded->gameObject()->activeSelf());
}

// The payout is 30 plus 20 for each gift collected before, doubled for a watched video: with one
// collected that is 50, or 100 with the video.
struct GiftCase {
    int collected;
    bool video, watched;
    int paid;
};

// The last case asks for the video but does not watch it to the end: the gift is still paid, at
// the single rate of 30, and still counts as collected.
TEST_F(DailyGiftTest, EachGiftPaysTwentyMoreAndAWatchedVideoDoublesIt) {
    const GiftCase cases[] = {{0, false, false, 30}, {0, true, true, 60},   {1, false, false, 50},
                              {1, true, true, 100},  {2, false, false, 70}, {2, true, true, 140},
                              {0, true, false, 30}};
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.collected << " collected, video " << c.video);
        rt::StandInKitOptions kit;
        kit.ads = true;
        kit.watchVideos = c.watched;
        ReadyGift({Due("2000-01-01 00:00:00"),
                   {"ButtonDailyGift_NumOfClick", c.collected},
                   {"_DIAMOND", 0}},
                  kit);
        const int before = Util::GetDiamond();
        Collect(c.video);
        EXPECT_EQ(Util::GetDiamond() - before, c.paid);
        EXPECT_EQ(Saved::ButtonDailyGift_NumOfClick.Get(), c.collected + 1);
    }
}

// The diamonds, the count and the next due time are kept together at the claim; the flying
// diamonds only show them. (They were once paid at the end of the hops, after the count.)
TEST_F(DailyGiftTest, AClaimPaysCountsAndSetsTheNextDueTimeAtOnce) {
    ReadyGift({Due("2000-01-01 00:00:00"), {"_DIAMOND", 5}});
    gift->OnClickedOpenPanelReward();
    app->StepSeconds(0.5);
    gift->OnClickedGetRewardWithoutRewardedVideo();
    EXPECT_EQ(Util::GetDiamond(), 35);
    EXPECT_EQ(Saved::ButtonDailyGift_NumOfClick.Get(), 1);
    EXPECT_EQ(Saved::SavedDate.Get(), rt::WallClock::Format(clock + 8 * 3600));
    gift->OnCompleteRewardedVideo(true);  // a second answer for the same panel pays nothing
    EXPECT_EQ(Util::GetDiamond(), 35);
    EXPECT_EQ(Saved::ButtonDailyGift_NumOfClick.Get(), 1);
    clock += 120;
    app->StepSeconds(4);  // the hops end: nothing more is paid or moved
    EXPECT_EQ(Util::GetDiamond(), 35);
    EXPECT_EQ(Saved::SavedDate.Get(), rt::WallClock::Format(clock - 120 + 8 * 3600));
    EXPECT_FALSE(gift->canClick);
}

// While the video of the doubled claim plays, its panel takes no touch: a second tap would
// be answered "not watched" at once by the kit and pay the single gift instead.
TEST_F(DailyGiftTest, TapsOnThePanelWhileItsVideoPlaysChangeNothing) {
    rt::StandInKitOptions kit;
    kit.ads = true;
    kit.watchVideos = true;
    kit.adSeconds = 0.5;
    ReadyGift({Due("2000-01-01 00:00:00"), {"_DIAMOND", 0}}, kit);
    gift->OnClickedOpenPanelReward();
    app->StepSeconds(0.5);
    rt::Button* x2 = gift->RewardButton->GetComponent<rt::Button>();
    rt::SceneObject* plain = world().FindObject("ButtonDailyGiftClaim");
    ASSERT_TRUE(x2 && plain);
    x2->Click();
    app->Step();
    x2->Click();
    plain->GetComponent<rt::Button>()->Click();
    EXPECT_EQ(Util::GetDiamond(), 0);
    ASSERT_TRUE(StepUntil([] { return Saved::ButtonDailyGift_NumOfClick.Get() > 0; }, 600));
    app->StepSeconds(4);
    EXPECT_EQ(Util::GetDiamond(), 60);
    EXPECT_EQ(Saved::ButtonDailyGift_NumOfClick.Get(), 1);
}

TEST_F(DailyGiftTest, TheAmountAndTheCountStopAtTheTopOfTheIntRange) {
    EXPECT_EQ(ButtonDailyGift::GiftAmount(30, 20, 2), 70);
    EXPECT_EQ(ButtonDailyGift::GiftAmount(30, 20, 107374180), 2147483630);
    EXPECT_EQ(ButtonDailyGift::GiftAmount(30, 20, 107374181), INT_MAX);
    EXPECT_EQ(ButtonDailyGift::GiftAmount(30, 20, 107374183), INT_MAX);
    EXPECT_EQ(ButtonDailyGift::GiftAmount(30, 20, INT_MAX), INT_MAX);
    ReadyGift({Due("2000-01-01 00:00:00"),
               {"ButtonDailyGift_NumOfClick", INT_MAX},
               {"_DIAMOND", INT_MAX - 10}});
    gift->OnClickedOpenPanelReward();
    app->StepSeconds(0.5);
    gift->OnClickedGetRewardWithoutRewardedVideo();
    EXPECT_EQ(Saved::ButtonDailyGift_NumOfClick.Get(), INT_MAX);
    EXPECT_EQ(Util::GetDiamond(), INT_MAX);
}

struct Shown {
    static inline int calls = 0, last = 0;
    static void On(int value, bool) {
        ++calls;
        last = value;
    }
};

// One flying diamond per diamond made a gift of 10,000 take 48 s and most of the memory.
TEST_F(DailyGiftTest, ALargeGiftFliesInAFewDiamondsAndTheCounterEndsOnThePaidTotal) {
    ReadyGift({Due("2000-01-01 00:00:00"), {"ButtonDailyGift_NumOfClick", 499}});
    ASSERT_EQ(gift->realAmount(), 10010);
    Shown::calls = 0;
    ListenerManager::onDiamiond->AddListener(&Shown::On);
    gift->OnClickedOpenPanelReward();
    app->StepSeconds(0.5);
    gift->OnClickedGetRewardWithoutRewardedVideo();
    app->StepSeconds(3.5);
    ListenerManager::onDiamiond->RemoveListener(&Shown::On);
    EXPECT_GT(Shown::calls, 0);
    EXPECT_LE(Shown::calls, GameManager::kMaxFlyingDiamonds);
    EXPECT_EQ(Shown::last, 10010);
    EXPECT_EQ(CanvasMenuManager::instance->diamondText->text, "10010");
}

struct DateCase {
    const char* stored;
    bool readable;
};

TEST_F(DailyGiftTest, AnUnreadableDueDateMakesTheGiftDueNowAndIsRewritten) {
    // The readable texts all name 20:30, two hours after the fixture's start at 18:30. Among the
    // others, 30 February has the right shape but is no real day.
    const DateCase cases[] = {{"2026-01-14 20:30:00", true},     {"1/14/2026 8:30:00 PM", true},
                              {"1/14/2026 20:30", true},         {"14.01.2026 20:30:00", false},
                              {"2026年1月14日 20:30:00", false}, {"garbage", false},
                              {"2026-02-30 20:30:00", false},    {"", false}};
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.stored);
        ReadyGift({Due(c.stored)});
        if (c.readable) {
            EXPECT_EQ(gift->SavedTime, clock + 2 * 3600);
            EXPECT_EQ(Label(), "2:0:0");
        } else {
            EXPECT_TRUE(gift->canClick);
            // The unreadable text is replaced by the present time, so the next read finds a valid
            // date that is already due.
            EXPECT_EQ(Saved::SavedDate.Get(), rt::WallClock::Format(clock));
        }
    }
}

TEST_F(DailyGiftTest, ADueDateBeyondOneWaitIsBroughtBackToEightHours) {
    // A date years ahead would lock the gift for as long. It is cut to one wait from now, here
    // 02:30 on the next day.
    ReadyGift({Due("2031-06-01 12:00:00")});
    EXPECT_EQ(gift->SavedTime, clock + 8 * 3600);
    EXPECT_EQ(Saved::SavedDate.Get(), rt::WallClock::Format(clock + 8 * 3600));
}

}  // namespace
