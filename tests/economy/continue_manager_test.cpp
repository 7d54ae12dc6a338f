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

}  // namespace
