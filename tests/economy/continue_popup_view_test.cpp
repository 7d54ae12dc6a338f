#include "economy/continue_popup_view.h"

#include <gtest/gtest.h>

#include "../gameplay/run_fixture.h"

namespace {

class ContinuePopupTest : public RunTest {
  protected:
    ContinuePopupView* view() { return world().FindObjectOfType<ContinuePopupView>(); }
};

// Fall with the offer on: the popup's widgets count 5 to 0 on the real clock while play is
// frozen, then the popup closes by itself and the run ends.
TEST_F(ContinuePopupTest, TheWidgetsCountDownAndTheEndOfTheCountdownDeclines) {
    AppConfig cfg;
    cfg.kit.cohort = "AB_TEST_CONTROLL";
    cfg.kit.ads = true;
    ReadyToStart(std::move(cfg));
    Tap();
    LandAt(30);
    ASSERT_TRUE(StepUntil([&] { return ContinueManager::instance->answerOwed(); }, 120));
    const double shown = now();
    ContinuePopupView* v = view();
    EXPECT_TRUE(v->canvasGroup->blocksTouches);
    struct At {
        double t;
        const char* label;
    };
    for (const At& at :
         {At{0.4, "5"}, At{1.6, "4"}, At{2.6, "3"}, At{3.6, "2"}, At{4.6, "1"}, At{5.6, "0"}}) {
        app->StepSeconds(shown + at.t - now());
        EXPECT_EQ(v->countDown->text, at.label) << at.t;
        EXPECT_EQ(rt::Time::timeScale(), 0) << at.t;
    }
    EXPECT_FLOAT_EQ(v->canvasGroup->alpha, 1);
    EXPECT_NEAR(v->imageFill->fillAmount, 1, 1e-3f);
    EXPECT_TRUE(ended().empty());
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 120));
    EXPECT_LT(now() - shown, 7.0);
    EXPECT_FLOAT_EQ(v->canvasGroup->alpha, 0);
    EXPECT_FALSE(v->canvasGroup->blocksTouches);
    EXPECT_FALSE(ended()[0].continued);
}

}  // namespace
