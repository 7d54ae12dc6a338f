#include "publisher/quivra_kit_ab_testing.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "core/debug.h"
#include "publisher/button_gdpr.h"

namespace {

struct CohortCase {
    std::optional<std::string> cohort;
    bool development;
    bool sceneFlags;  // what the flags held before the cohort was applied
    // The expected values of AB_TEST_CONTROLL and COUNTDOWN_5_CONTINUE_DELAY_2 afterwards.
    bool control, countdown;
};
// Names the case in test names and in ctest's list (an identifier, not a byte dump).
void PrintTo(const CohortCase& c, std::ostream* os) {
    *os << c.cohort.value_or("NoCohort") << (c.development ? "_Development" : "_Release")
        << (c.sceneFlags ? "_FlagsSet" : "_FlagsClear");
}

class CohortTest : public GameTest, public ::testing::WithParamInterface<CohortCase> {};

TEST_P(CohortTest, FlagsFollowTheCohortAndReleaseBuildsDropSceneValues) {
    const CohortCase c = GetParam();
    AppConfig cfg;
    cfg.kit.cohort = c.cohort;
    Start(cfg);
    app->Step();
    ASSERT_TRUE(Debug::isInit());
    Debug::developmentBuild = c.development;
    Debug::instance->AB_TEST_CONTROLL = Debug::instance->COUNTDOWN_5_CONTINUE_DELAY_2 =
        c.sceneFlags;
    ASSERT_TRUE(StepUntil([] { return QuivraKitABTesting::instance != nullptr; }, 10));
    QuivraKitABTesting::instance->SetupDebug();
    EXPECT_EQ(Debug::instance->AB_TEST_CONTROLL, c.control);
    EXPECT_EQ(Debug::instance->COUNTDOWN_5_CONTINUE_DELAY_2, c.countdown);
    EXPECT_EQ(Debug::instance->CONTINUE_DELAY(), c.countdown);
    EXPECT_EQ(QuivraKitABTesting::instance->COHORT(), c.cohort.value_or("None / Control"));
}

INSTANTIATE_TEST_SUITE_P(
    Cohorts, CohortTest,
    ::testing::Values(CohortCase{std::nullopt, false, true, false, false},
                      CohortCase{"AB_TEST_CONTROLL", false, false, true, false},
                      CohortCase{"COUNTDOWN_5_CONTINUE_DELAY_2", false, true, false, true},
                      CohortCase{"COUNTDOWN_5_CONTINUE_DELAY_2", true, false, false, true},
                      CohortCase{std::nullopt, true, true, true, true}),
    [](const auto& i) { return ::testing::PrintToString(i.param); });

class ButtonGDPRTest : public GameTest {};

TEST_F(ButtonGDPRTest, OutsideAConsentRegimeTheButtonGoesAway) {
    Start();
    app->Step();
    rt::SceneObject* b = world().CreateObject("ButtonGDPR");
    b->AddComponent<ButtonGDPR>();
    // The Ref turns empty when the object is destroyed, while the plain pointer would be left
    // dangling and could not be tested.
    rt::Ref<rt::SceneObject> ref(b);
    app->Step();
    app->Step();
    EXPECT_FALSE(ref);
}

}  // namespace
