#include <gtest/gtest.h>

#include "economy/platform_shop_manager.h"
#include "level/formula_helper.h"
#include "level/pool_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "run_fixture.h"
#include "shell/canvas_menu_manager.h"

namespace {

TEST_F(RunTest, AJumpLandsExactlyOnePlatformAhead) {
    ReadyToStart();
    Tap();
    for (int k = 1; k <= 3; ++k) {
        Platform* to = target();
        EXPECT_FLOAT_EQ(to->transform()->position().z, 5.0f * k);
        LandAt(0);
        const rt::Vec3 body = gm()->playerParent->position();
        EXPECT_NEAR(body.z, 5.0f * k, 1e-4f);
        EXPECT_NEAR(body.y, to->transform()->position().y, 1e-4f);
        EXPECT_FLOAT_EQ(target()->transform()->position().z, 5.0f * (k + 1));
    }
    EXPECT_EQ(gm()->result.bounces, 3);
}

// Plain landings are worth the combo; each perfect raises it first; a missed target resets it.
TEST_F(RunTest, PerfectsPlainLandingsAndABrokenComboScore) {
    struct Landing {
        bool target;
        float dx;
        int points;
    };
    const Landing landings[] = {
        {false, 0, 1}, {true, 0, 2},    {true, 0, 3},  {true, 0, 4},
        {false, 0, 4}, {true, 1.3f, 1}, {false, 0, 1},
    };
    ReadyToStart();
    Tap();
    for (const Landing& l : landings) {
        if (l.target) ShowTarget(target());
        const int before = gm()->point;
        LandAt(l.dx);
        ASSERT_FALSE(gm()->fallInProgress);
        EXPECT_EQ(gm()->point - before, l.points) << "target " << l.target << " dx " << l.dx;
        EXPECT_EQ(CanvasMenuManager::instance->pointText->text, std::to_string(gm()->point));
    }
    EXPECT_EQ(gm()->result.perfects, 3);
}

// The fifth perfect in a row starts the combo rush: double game speed for 4 s of real time.
TEST_F(RunTest, TheFifthPerfectInARowStartsAFourSecondRushAtDoubleSpeed) {
    ReadyToStart();
    Tap();
    for (int k = 1; k <= 4; ++k) {
        ShowTarget(target());
        LandAt(0);
        ASSERT_FALSE(gm()->fallInProgress);
        EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f) << "perfect " << k;
    }
    ShowTarget(target());
    LandAt(0);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 2.0f);
    const float started = rt::Time::realtimeSinceStartup();
    while (rt::Time::timeScale() == 2.0f && rt::Time::realtimeSinceStartup() - started < 6.0f)
        app->Step();
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_NEAR(rt::Time::realtimeSinceStartup() - started, 4.0f, 0.2f);
}

// A slow or fast challenge keeps its own speed once the rush is over.
class ChallengeRushTest : public RunTest, public ::testing::WithParamInterface<float> {};

TEST_P(ChallengeRushTest, TheRushGivesBackTheChallengesSpeed) {
    const float speed = GetParam();
    ReadyToStart();
    LaunchChallenge(speed > 1 ? 22 : 23);  // reach 100 points, fast or slow
    Tap();
    LandAt(0);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), speed);
    gm()->DOComboTrigger();
    app->Step();
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 2.0f);
    app->StepSeconds(4.2);
    ASSERT_TRUE(playing());
    EXPECT_FALSE(gm()->comboRush);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), speed);
}

INSTANTIATE_TEST_SUITE_P(FastAndSlow, ChallengeRushTest, ::testing::Values(1.5f, 0.5f),
                         [](const auto& i) { return i.param > 1 ? "Fast" : "Slow"; });

// A perfect in a race: the half-jump drops to its shortest at once and eases back to rest
// over 2 s after 0.3 s, while the view widens to 100 degrees and narrows back to 70, the ball
// swells and the speed-up effect plays. Outside races a perfect changes none of these.
struct BoostCase {
    bool race;
};
void PrintTo(const BoostCase& c, std::ostream* os) {
    *os << (c.race ? "Race" : "Endless");
}
class RaceBoostTest : public RunTest, public ::testing::WithParamInterface<BoostCase> {
  protected:
    // One frame with the ball held over the platform it jumps to, which shows no target.
    void StepOnTheRoad() {
        if (target()->spritePerfect) target()->spritePerfect->gameObject()->SetActive(false);
        SteerTo(targetX());
        app->Step();
    }
};

TEST_P(RaceBoostTest, APerfectInARaceBoostsTheBounceAndWidensTheView) {
    const bool race = GetParam().race;
    AppConfig cfg;
    cfg.setPrefs.push_back({"IS_RACE_MODE", race ? 1 : 0});
    ReadyToStart(std::move(cfg));
    rt::Camera* cam = rt::Camera::main();
    ASSERT_TRUE(cam);
    rt::SceneObject* effect = Player::instance->speedUpParticle();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->activeSelf());
    Tap();
    LandAt(0);
    ShowTarget(target());
    LandAt(0);
    ASSERT_EQ(gm()->result.perfects, 1);
    const float boosted = GlobalVariable::maxSpeedBounceInSeconds();
    if (!race) {
        EXPECT_GT(gm()->_time, boosted + 0.05f);
        EXPECT_FALSE(effect->activeSelf());
        for (int i = 0; i < 30; ++i) StepOnTheRoad();
        EXPECT_FLOAT_EQ(cam->fieldOfView, 70);
        return;
    }
    EXPECT_FLOAT_EQ(gm()->_time, boosted);  // the jump after the perfect is already fast
    EXPECT_TRUE(effect->activeSelf());
    std::vector<rt::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems);
    ASSERT_FALSE(systems.empty());
    const double boostedAt = now();
    float widest = 0, biggestBall = 0;
    while (now() - boostedAt < 0.3) {
        StepOnTheRoad();
        widest = std::max(widest, cam->fieldOfView);
        biggestBall = std::max(biggestBall, gm()->playerSphere->localScale().x);
    }
    EXPECT_GT(widest, 99.0f);
    EXPECT_NEAR(biggestBall, 2.0f, 0.05f);
    for (auto* ps : systems) EXPECT_GT(ps->particleCount(), 0) << ps->gameObject()->name;
    EXPECT_NEAR(GlobalVariable::currentSpeedBounceInSeconds, boosted, 0.01f);
    while (now() - boostedAt < 1.3) StepOnTheRoad();
    EXPECT_GT(GlobalVariable::currentSpeedBounceInSeconds, boosted + 0.03f);
    EXPECT_LT(cam->fieldOfView, 95.0f);
    EXPECT_GT(cam->fieldOfView, 75.0f);
    while (now() - boostedAt < 2.45) StepOnTheRoad();
    ASSERT_TRUE(playing());
    EXPECT_EQ(gm()->result.perfects, 1);
    EXPECT_FLOAT_EQ(GlobalVariable::currentSpeedBounceInSeconds,
                    GlobalVariable::defaultSpeedBounceInSeconds);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70);
    EXPECT_FLOAT_EQ(gm()->playerSphere->localScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, RaceBoostTest, ::testing::Values(BoostCase{true}, BoostCase{false}),
                         [](const auto& i) { return ::testing::PrintToString(i.param); });

// A growth pickup changes the world colour: the discs take the palette's next colour and the
// jump pulses, which all share one material, take it too at alpha 0.3.
TEST_F(RunTest, TheWorldColourChangeTintsTheJumpEffect) {
    ReadyToStart();
    ASSERT_TRUE(gm()->jumpEffectMaterial);
    Platform* p = PoolManager::instance->platforms.front();
    // Each shop skin has its pulse under the jump effect; the first is the default skin's.
    auto* pulse = p->platformShopManager->perfectEffects.front().get();
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->sharedMaterial(), gm()->jumpEffectMaterial);
    Tap();
    LandAt(0);
    gm()->OnParticleEffectScale(true);
    const rt::Color disc = gm()->plateformMaterial->color;
    const rt::Color tint = pulse->sharedMaterial()->color;
    EXPECT_FLOAT_EQ(tint.r, disc.r);
    EXPECT_FLOAT_EQ(tint.g, disc.g);
    EXPECT_FLOAT_EQ(tint.b, disc.b);
    EXPECT_FLOAT_EQ(tint.a, FormulaHelper::alphaPerfectEffect);
}

}  // namespace
