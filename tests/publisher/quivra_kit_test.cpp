#include "publisher/quivra_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/game_fixture.h"
#include "platform/publisher_kit/publisher_kit.h"

namespace {

// A kit that throws from every call, or answers twice when asked to misbehave that way.
class BrokenKit : public rt::PublisherKit {
  public:
    // When false the kit throws before answering, so the caller of the kit has to supply the
    // answer. When true the answer has already been given by the time of the throw and must not be
    // given again.
    bool answerThenThrow = false;
    void OnGameStarted() override { throw std::runtime_error("down"); }
    void OnGameFinished(int) override { throw std::runtime_error("down"); }
    bool IsInterstitialAvailable() override { throw std::runtime_error("down"); }
    void ShowInterstitial(std::function<void()> cb) override {
        if (answerThenThrow) cb();
        throw std::runtime_error("down");
    }
    bool IsRewardedVideoAvailable() override { throw std::runtime_error("down"); }
    void ShowRewardedVideo(std::function<void(bool)> cb) override {
        if (answerThenThrow) {
            cb(true);
            cb(true);
        }
        throw std::runtime_error("down");
    }
    // Some calls throw an int instead of a std::runtime_error, so catching std::exception alone
    // would not be enough.
    void ShowCrossPromo() override { throw 1; }
    void HideCrossPromo() override { throw 1; }
    void RequestGdprApplicability(std::function<void(bool)>) override { throw 1; }
    void ShowGDPRSettings(std::function<void()>) override { throw 1; }
    std::optional<std::string> GetPlayerCohort() override { throw 1; }
    bool IsRateUsShowing() override { throw 1; }
};

struct KitSwap {
    // This initialiser runs before the constructor's body, so it still sees the old kit.
    rt::PublisherKit* saved = rt::PublisherKit::current;
    explicit KitSwap(rt::PublisherKit* k) { rt::PublisherKit::current = k; }
    ~KitSwap() { rt::PublisherKit::current = saved; }
};

TEST(QuivraKitGuards, EveryFailingCallTakesItsNotAvailablePath) {
    rt::log::SetQuiet(true);
    for (bool answerFirst : {false, true}) {
        BrokenKit kit;
        kit.answerThenThrow = answerFirst;
        // Declared after the kit and therefore destroyed first, so the static pointer is never
        // left on a dead kit.
        KitSwap swap(&kit);
        EXPECT_NO_THROW(QuivraKit::OnGameStarted());
        EXPECT_NO_THROW(QuivraKit::OnGameFinished(12));
        EXPECT_FALSE(QuivraKit::IsInterstitialAvailable());
        EXPECT_FALSE(QuivraKit::IsRewardedVideoAvailable());
        int closed = 0;
        QuivraKit::ShowInterstitial([&] { ++closed; });
        // One call in both rounds: made by the guard when the kit throws at once, and by the kit
        // itself when it answers before throwing.
        EXPECT_EQ(closed, 1);
        std::vector<bool> answers;
        QuivraKit::ShowRewardedVideo([&](bool w) { answers.push_back(w); });
        // The braces make a list of one element: false in the first round, true in the second,
        // where the kit's second answer must be swallowed.
        EXPECT_EQ(answers, std::vector<bool>{answerFirst});  // exactly once
        // Starts as true, so the false below can only come from the callback.
        bool applies = true;
        QuivraKit::RequestGdprApplicability([&](bool a) { applies = a; });
        EXPECT_FALSE(applies);
        EXPECT_NO_THROW(QuivraKit::ShowCrossPromo());
        EXPECT_NO_THROW(QuivraKit::HideCrossPromo());
        EXPECT_NO_THROW(QuivraKit::ShowGDPRSettings([] {}));
        EXPECT_FALSE(QuivraAbTest::GetPlayerCohort().has_value());
        EXPECT_FALSE(RateUsManager::isShowing());
    }
}

TEST(QuivraKitGuards, WithoutAKitNothingIsAvailableAndVideosAreNotWatched) {
    KitSwap swap(nullptr);
    EXPECT_FALSE(QuivraKit::IsRewardedVideoAvailable());
    bool watched = true;
    QuivraKit::ShowRewardedVideo([&](bool w) { watched = w; });
    EXPECT_FALSE(watched);
}

class StandInKitTest : public GameTest {};

TEST_F(StandInKitTest, DefaultsReportNothingAndAnswerVideosAtOnce) {
    Start();
    EXPECT_FALSE(QuivraKit::IsInterstitialAvailable());
    EXPECT_FALSE(QuivraKit::IsRewardedVideoAvailable());
    EXPECT_FALSE(QuivraAbTest::GetPlayerCohort().has_value());
    EXPECT_FALSE(RateUsManager::isShowing());
    std::optional<bool> watched;
    QuivraKit::ShowRewardedVideo([&](bool w) { watched = w; });
    // No step is run in between: with advertisements off, the answer comes within the call.
    EXPECT_EQ(watched, false);
}

struct VideoCase {
    bool watch;
};
void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << (c.watch ? "Watched" : "ClosedEarly");
}
class StandInVideoTest : public GameTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(StandInVideoTest, WithAdsOnAVideoEndsAfterThreeRealSeconds) {
    AppConfig cfg;
    cfg.kit.ads = true;
    cfg.kit.watchVideos = GetParam().watch;
    cfg.kit.cohort = "AB_TEST_CONTROLL";
    cfg.kit.interstitialFreeRuns = 0;  // an interstitial may show once a run has ended
    Start(cfg);
    app->Step();
    EXPECT_EQ(QuivraAbTest::GetPlayerCohort(), "AB_TEST_CONTROLL");
    ASSERT_TRUE(QuivraKit::IsRewardedVideoAvailable());
    rt::Time::SetTimeScale(0);  // play frozen behind the video
    std::vector<bool> answers;
    QuivraKit::ShowRewardedVideo([&](bool w) { answers.push_back(w); });
    EXPECT_FALSE(QuivraKit::IsRewardedVideoAvailable());
    // A second request while one plays is refused at once; the first keeps its own answer.
    std::vector<bool> refused;
    QuivraKit::ShowRewardedVideo([&](bool w) { refused.push_back(w); });
    EXPECT_EQ(refused, std::vector<bool>{false});
    app->StepSeconds(2.9);
    EXPECT_TRUE(answers.empty());
    app->StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{GetParam().watch});
    EXPECT_EQ(refused.size(), 1u);
    app->StepSeconds(4);
    EXPECT_EQ(answers.size(), 1u);

    int closed = 0;
    QuivraKit::OnGameFinished(0);
    ASSERT_TRUE(QuivraKit::IsInterstitialAvailable());
    QuivraKit::ShowInterstitial([&] { ++closed; });
    app->StepSeconds(1);
    ASSERT_TRUE(app->kit().showing());
    EXPECT_EQ(closed, 0);
    app->kit().CloseAdvertisement();  // the close control ends it early
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app->kit().showing());
    QuivraKit::ShowRewardedVideo([&](bool w) { answers.push_back(w); });
    app->kit().CloseAdvertisement();
    EXPECT_EQ(answers.back(), false);  // closed early: not watched
}

INSTANTIATE_TEST_SUITE_P(Endings, StandInVideoTest,
                         ::testing::Values(VideoCase{true}, VideoCase{false}),
                         [](const auto& i) { return ::testing::PrintToString(i.param); });

// The kit keeps its own count of finished games in the store, across sessions; a damaged
// count starts again from nothing.
TEST_F(StandInKitTest, EveryFinishedGameIsCountedInTheStore) {
    for (const int stored : {0, 41, -7}) {
        AppConfig cfg;
        cfg.setPrefs = {{"QuivraKit_GameCount", stored}};
        Start(cfg);
        QuivraKit::OnGameStarted();
        EXPECT_EQ(app->prefs().GetInt("QuivraKit_GameCount", -100), stored);
        QuivraKit::OnGameFinished(12);
        QuivraKit::OnGameFinished(3);
        EXPECT_EQ(app->prefs().GetInt("QuivraKit_GameCount", -100), std::max(0, stored) + 2);
    }
}

}  // namespace
