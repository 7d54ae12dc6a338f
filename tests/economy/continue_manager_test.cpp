#include "economy/continue_manager.h"

#include <gtest/gtest.h>

#include "../gameplay/run_fixture.h"

namespace {

class ContinueManagerTest : public RunTest {
  protected:
    // A run that has fallen and shows the offer, with the video button clickable.
    void FallToTheOffer() {
        AppConfig cfg;
        cfg.kit.cohort = "AB_TEST_CONTROLL";
        cfg.kit.ads = true;
        ReadyToStart(std::move(cfg));
        Tap();
        LandAt(30);
        ASSERT_TRUE(StepUntil(
            [&] {
                ContinueManager* c = ContinueManager::instance;
                return c && c->answerOwed() && c->canvasGroup.alpha >= 1;
            },
            120));
    }
};

// Pressing again while the first video plays is ignored: the kit's refusal of the second
// request never stands for the first video's outcome, and the run continues.
TEST_F(ContinueManagerTest, ASecondPressWhileTheVideoPlaysDoesNotLoseTheContinue) {
    FallToTheOffer();
    ContinueManager* c = ContinueManager::instance;
    c->OnClickedShowRewardedVideo();
    EXPECT_TRUE(c->videoPending());
    c->OnClickedShowRewardedVideo();
    app->Step();
    c->OnClickedShowRewardedVideo();
    EXPECT_TRUE(c->answerOwed());
    ASSERT_TRUE(StepUntil([&] { return !c->answerOwed(); }, 60 * 4));
    EXPECT_FALSE(c->videoPending());
    EXPECT_TRUE(gm()->waitingForRestartTouch);
    EXPECT_TRUE(gm()->result.continued);
    EXPECT_TRUE(ended().empty());
}

// The countdown waits while the video plays: a video watched to the end continues the run
// however late in the countdown it was asked for, and one closed early still ends it. The
// video lasts 8 s, longer than any countdown has left.
struct PressCase {
    const char* name;
    double at;  // seconds after the offer opened
    bool watched;
    bool delayedButton;  // the cohort whose button shows at "4"
};
void PrintTo(const PressCase& k, std::ostream* os) {
    *os << k.name;
}
class ContinueVideoTest : public ContinueManagerTest,
                          public ::testing::WithParamInterface<PressCase> {};

TEST_P(ContinueVideoTest, TheVideosOutcomeIsTheAnswer) {
    const PressCase& k = GetParam();
    AppConfig cfg;
    cfg.kit.cohort = k.delayedButton ? "COUNTDOWN_5_CONTINUE_DELAY_2" : "AB_TEST_CONTROLL";
    cfg.kit.ads = true;
    cfg.kit.watchVideos = k.watched;
    cfg.kit.adSeconds = 8;
    ReadyToStart(std::move(cfg));
    Tap();
    LandAt(30);
    ASSERT_TRUE(StepUntil([&] { return ContinueManager::instance->answerOwed(); }, 120));
    // Held by reference: a run that ends reloads the scene and takes the popup with it.
    rt::Ref<ContinueManager> c(ContinueManager::instance);
    const double opened = now();
    // The first frame at or after the time at which the button can be pressed.
    ASSERT_TRUE(StepUntil(
        [&] { return now() - opened >= k.at - 1e-9 && c->canvasGroupButtonContinue.interactable; },
        600));
    const double pressed = now() - opened;
    EXPECT_LT(pressed, k.at + 1.5 / 60);
    ASSERT_TRUE(c->answerOwed());
    c->OnClickedShowRewardedVideo();
    ASSERT_TRUE(c->videoPending());
    const std::string label = c->countDown;
    // Long past the countdown's own end: still waiting for the video.
    app->StepSeconds(7.5);
    ASSERT_TRUE(ended().empty());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->answerOwed());
    EXPECT_EQ(c->countDown, label);
    ASSERT_TRUE(StepUntil([&] { return !c->answerOwed(); }, 60));
    EXPECT_NEAR(now() - opened, pressed + 8, 1.5 / 60);
    EXPECT_EQ(gm()->result.continued, k.watched);
    EXPECT_EQ(gm()->waitingForRestartTouch, k.watched);
    EXPECT_EQ(c->canvasGroup.alpha, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Presses, ContinueVideoTest,
                         ::testing::Values(PressCase{"AtOnce", 0, true, false},
                                           PressCase{"AtTheFirstMomentOfTheDelayedButton", 1.5,
                                                     true, true},
                                           PressCase{"MidCountdown", 3.2, true, false},
                                           PressCase{"InTheLastSecond", 6.3, true, false},
                                           PressCase{"SkippedInTheLastSecond", 6.3, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press once the popup has started closing takes no video: the run ends at 6.9 s as if
// nothing was pressed.
TEST_F(ContinueManagerTest, APressWhileThePopupClosesStartsNoVideo) {
    FallToTheOffer();
    ContinueManager* c = ContinueManager::instance;
    ASSERT_TRUE(StepUntil([&] { return !c->canvasGroup.interactable; }, 60 * 7));
    c->OnClickedShowRewardedVideo();
    EXPECT_FALSE(c->videoPending());
    ASSERT_TRUE(StepUntil([&] { return !c->answerOwed(); }, 30));
    EXPECT_FALSE(gm()->result.continued);
}

}  // namespace
