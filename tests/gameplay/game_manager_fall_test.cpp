#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "economy/continue_popup_view.h"
#include "economy/store_manager.h"
#include "gameplay/passed_discs.h"
#include "gameplay/run_view.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "level/skin_renderer.h"
#include "platform/ui/button.h"
#include "run_fixture.h"
#include "scoring/bonus_manager.h"
#include "scoring/fall_beat.h"
#include "shell/canvas_menu_manager.h"
#include "shell/do_hide_when_load_done.h"

namespace {

// Far beside the road: beyond every side platform too.
constexpr float kVoid = 30;

struct Offer {
    std::optional<std::string> cohort;
    bool ads;
};

class FallTest : public RunTest {
  protected:
    void Ready(Offer o) {
        AppConfig cfg;
        cfg.kit.cohort = o.cohort;
        cfg.kit.ads = o.ads;
        ReadyToStart(std::move(cfg));
    }
    ContinueManager* offer() { return ContinueManager::instance; }
    // A run whose cover has shown the first scene and now hears the reloads.
    void ReadyUnderTheCover(DoHideWhenLoadDone*& cover) {
        Ready({});
        cover = world().FindObjectOfType<DoHideWhenLoadDone>();
        ASSERT_TRUE(cover);
        ASSERT_TRUE(StepUntil([&] { return cover->listening(); }, 600));
    }
    ContinuePopupView* view() { return world().FindObjectOfType<ContinuePopupView>(); }
    // The "continue" value of the last "OnGameOver" event: was the offer shown in the run?
    std::optional<bool> ReportedContinue() {
        for (auto e = analytics.events.rbegin(); e != analytics.events.rend(); ++e)
            if (e->name == "OnGameOver")
                for (auto& [key, v] : e->values)
                    if (key == "continue") return std::get<bool>(v);
        return std::nullopt;
    }
    // Until the offer's popup is up and its video button can be pressed.
    bool PopupReady() {
        return StepUntil([&] {
            return offer() && offer()->answerOwed() &&
                   offer()->canvasGroupButtonContinue.interactable &&
                   offer()->canvasGroup.alpha >= 1;
        });
    }
    // Fall, watch the video, and stand on the platform ahead waiting for the tap.
    void FallAndContinue() {
        LandAt(kVoid);
        ASSERT_TRUE(PopupReady());
        view()->watchButton->Click();
        ASSERT_TRUE(StepUntil([&] { return gm()->waitingForRestartTouch; }, 600));
    }
};

TEST_F(FallTest, WithoutTheKitsOfferAFallEndsTheRunWithNoPopup) {
    const Offer offers[] = {{std::nullopt, true}, {"AB_TEST_CONTROLL", false}};
    for (const Offer& o : offers) {
        ended().clear();
        Ready(o);
        Tap();
        LandAt(0);
        LandAt(kVoid);
        bool shown = false;
        ASSERT_TRUE(StepUntil([&] {
            shown = shown || offer()->shown();
            return !ended().empty();
        }));
        EXPECT_FALSE(shown);
        EXPECT_EQ(ended()[0].ending, RunEnding::Fell);
        EXPECT_FALSE(ended()[0].continued);
        EXPECT_EQ(ended()[0].bounces, 2);
        EXPECT_EQ(ReportedContinue(), false) << "no offer was shown";
    }
}

TEST_F(FallTest, ASpikeUnderTheBallEndsTheRun) {
    Ready({});
    Tap();
    LandAt(0);
    ShowSpike(target());
    LandAt(0);
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
    EXPECT_EQ(ended()[0].ending, RunEnding::Spike);
}

struct Reload {
    static inline int loads = 0;
    static inline float coverAlpha = -1;
    static inline DoHideWhenLoadDone* cover = nullptr;
    static void Heard() {
        ++loads;
        if (cover) coverAlpha = cover->c.a;
    }
};

// A miss just past the rim: the ball drops beside the disc, never through its edge, while the
// score and the best stand in the middle; the cover is up before the next scene shows.
TEST_F(FallTest, ALostRunFallsBesideTheRimShowsItsScoreAndHidesTheReload) {
    DoHideWhenLoadDone* cover = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReadyUnderTheCover(cover));
    Tap();
    LandAt(0);
    LandAt(0);
    const int score = gm()->point;
    ASSERT_GT(score, 0);
    Platform* missed = target();
    const rt::Vec3 centre = missed->transform()->position();
    const rt::Vec3 size = missed->cube->transform().lossyScale();
    const float reach = 0.5f * size.x + GameManager::kBallRadius;
    SteerTo(centre.x + 0.5f * size.x + 0.2f);  // the ray misses, the ball overhangs the rim

    Reload::loads = 0;
    Reload::cover = cover;
    ListenerManager::onSceneLoaded->AddListener(&Reload::Heard);
    float lowest = centre.y, endedAt = -1, loadedAt = -1;
    bool beatShown = false;
    for (int frame = 0; frame < 600 && Reload::loads == 0; ++frame) {
        app->Step();
        if (Reload::loads) {
            loadedAt = float(rt::Time::realtimeSinceStartup());
            break;
        }
        const rt::Vec3 ball = gm()->playerSphere->position();  // the bottom of the ball
        lowest = std::min(lowest, ball.y);
        const bool besideTheDisc = ball.y < centre.y - 0.01f && ball.y + 1 > centre.y - size.y;
        if (besideTheDisc) {
            EXPECT_GE(std::hypot(ball.x - centre.x, ball.z - centre.z), reach - 0.01f)
                << "inside the rim at frame " << frame;
        }
        if (!ended().empty() && endedAt < 0) endedAt = float(rt::Time::realtimeSinceStartup());
        if (FallBeat* beat = FallBeat::instance; beat && beat->panel->activeSelf()) {
            beatShown = true;
            EXPECT_EQ(beat->scoreText->text, std::to_string(score));
            EXPECT_EQ(beat->bestText->text, "New best!");  // the first scored run
        }
    }
    ListenerManager::onSceneLoaded->RemoveListener(&Reload::Heard);
    Reload::cover = nullptr;
    ASSERT_EQ(ended().size(), 1u);
    EXPECT_EQ(ended()[0].ending, RunEnding::Fell);
    EXPECT_LT(lowest, centre.y - 5);  // the fall was seen, not cut
    EXPECT_TRUE(beatShown);
    ASSERT_EQ(Reload::loads, 1);
    EXPECT_GE(Reload::coverAlpha, 0.99f);
    EXPECT_LT(loadedAt - endedAt, 1.2f);
}

// A passed level ends without the fall: the next scene still waits for the cover to be up.
TEST_F(FallTest, APassedLevelHidesTheReloadUnderTheCoverToo) {
    DoHideWhenLoadDone* cover = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReadyUnderTheCover(cover));
    Tap();
    LandAt(0);
    gm()->SuccessRace();  // the touchdown on the flag
    Reload::loads = 0;
    Reload::cover = cover;
    ListenerManager::onSceneLoaded->AddListener(&Reload::Heard);
    for (int frame = 0; frame < 1200 && Reload::loads == 0; ++frame) app->Step();
    ListenerManager::onSceneLoaded->RemoveListener(&Reload::Heard);
    Reload::cover = nullptr;
    ASSERT_EQ(ended().size(), 1u);
    EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed);
    ASSERT_EQ(Reload::loads, 1);
    EXPECT_GE(Reload::coverAlpha, 0.99f);
}

// The ball stands on the platform ahead while it waits for the tap: the discs it is past
// already shrink away as in play, not stay huge in front of the camera.
TEST_F(FallTest, AfterAContinueThePassedDiscsAreShrunkAtOnce) {
    Ready({"AB_TEST_CONTROLL", true});
    Tap();
    LandAt(0);
    LandAt(0);
    FallAndContinue();
    const float ballZ = gm()->playerParent->position().z;
    int passed = 0;
    for (Platform* p : PoolManager::instance->platforms) {
        if (!p || !p->gameObject()->activeInHierarchy()) continue;
        const float behind = ballZ - p->transform()->position().z;
        SkinRenderer* r = p->m_renderer_cylinder();
        if (!r || behind < PassedDiscs::kShrinkFrom + 0.5f) continue;
        ++passed;
        EXPECT_NEAR(r->drawScale, PassedDiscs::ScaleFor(behind), 1e-4f) << behind << " behind";
        EXPECT_LT(r->drawScale, 1.0f) << behind << " behind";
    }
    EXPECT_GE(passed, 1) << "the disc the ball stood on before the fall";
}

TEST_F(FallTest, AWatchedVideoContinuesOnThePlatformAheadOnce) {
    Ready({"AB_TEST_CONTROLL", true});
    Tap();
    LandAt(0);
    FallAndContinue();
    Platform* back = target();
    EXPECT_EQ(gm()->playerParent->position(), back->transform()->position());
    // The next platform is straightened onto the line from the ball (its first point).
    Platform* next = GlobalVariable::listPlatform.front();
    app->StepSeconds(1);
    EXPECT_NEAR(next->transform()->position().x, back->transform()->position().x, 1e-3f);

    // The tap resumes the jump onto that platform: the ball arcs over it and its landing
    // (a plain one) is scored at the touchdown, where the next jump starts.
    const int before = gm()->point;
    const rt::Vec3 on = back->transform()->position();
    Tap();
    EXPECT_FALSE(gm()->fallInProgress);
    EXPECT_EQ(gm()->point, before);
    EXPECT_EQ(target(), back);
    app->StepSeconds(0.1);
    EXPECT_GT(gm()->playerParent->position().y, on.y + 0.5f);
    EXPECT_FLOAT_EQ(gm()->playerParent->position().z, on.z);
    ASSERT_TRUE(StepToNextJump());
    EXPECT_EQ(gm()->point, before + 1);
    EXPECT_EQ(target(), next);
    LandAt(0);
    EXPECT_FALSE(gm()->fallInProgress);

    // A second fall in the same run ends it after the shake, without the popup.
    LandAt(kVoid);
    bool shown = false;
    ASSERT_TRUE(StepUntil([&] {
        shown = shown || offer()->shown();
        return !ended().empty();
    }));
    EXPECT_FALSE(shown);
    EXPECT_EQ(ended()[0].ending, RunEnding::Fell);
    EXPECT_TRUE(ended()[0].continued);
}

TEST_F(FallTest, NoThanksEndsTheRun) {
    Ready({"AB_TEST_CONTROLL", true});
    Tap();
    LandAt(kVoid);
    ASSERT_TRUE(PopupReady());
    view()->noThanksButton->Click();
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 120));
    EXPECT_EQ(ended()[0].ending, RunEnding::Fell);
    EXPECT_FALSE(ended()[0].continued);
    EXPECT_EQ(ReportedContinue(), true) << "declined, but shown";
}

// Missing the flag platform itself: the continue puts the ball back on the flag, and the
// resumed jump's touchdown there passes the level.
TEST_F(FallTest, AMissedFlagPlatformContinuesOntoTheFlagAndPassesTheLevel) {
    Ready({"AB_TEST_CONTROLL", true});
    Tap();
    DriveTo(30);
    Platform* flag = target();
    ASSERT_TRUE(GlobalVariable::listPlatform.empty());
    SteerTo(targetX() + kVoid);
    ASSERT_TRUE(PopupReady());
    view()->watchButton->Click();
    ASSERT_TRUE(StepUntil([&] { return gm()->waitingForRestartTouch; }, 600));
    EXPECT_EQ(gm()->playerParent->position(), flag->transform()->position());
    Tap();
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
    EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed);
    EXPECT_TRUE(ended()[0].continued);
}

// While the shop or the challenge panel is open a tap does not resume the continued run.
TEST_F(FallTest, ATapWithTheShopOrTheChallengePanelOpenDoesNotResume) {
    Ready({"AB_TEST_CONTROLL", true});
    Tap();
    LandAt(0);
    FallAndContinue();
    const rt::Vec3 waiting = gm()->playerParent->position();
    using Toggle = void (*)(bool);
    const std::pair<const char*, Toggle> screens[] = {
        {"shop",
         [](bool open) {
             if (open)
                 StoreManager::instance->OpenShop();
             else
                 StoreManager::instance->CloseShop();
         }},
        {"challenges", [](bool open) { Challenge::instance->OpenChallenge(open); }},
    };
    for (auto& [name, toggle] : screens) {
        SCOPED_TRACE(name);
        toggle(true);
        app->Step();
        ASSERT_TRUE(GameManager::ChallengeScreenOpen());
        Tap();
        app->StepSeconds(0.3);
        EXPECT_TRUE(gm()->waitingForRestartTouch);
        EXPECT_EQ(rt::Time::timeScale(), 0.0f);
        EXPECT_EQ(gm()->playerParent->position(), waiting);
        toggle(false);
        ASSERT_TRUE(StepUntil([] { return !GameManager::ChallengeScreenOpen(); }, 120));
    }
    Tap();
    EXPECT_FALSE(gm()->waitingForRestartTouch);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
}

// A fall during fever continues for free: no popup, the fever ends, no spike is left, and
// the one continue the run may buy is still there for a later fall.
TEST_F(FallTest, AFallInFeverContinuesForFreeAndKeepsTheOffer) {
    Ready({"AB_TEST_CONTROLL", true});
    Tap();
    LandAt(0);
    ASSERT_TRUE(BonusManager::instance);
    BonusManager::instance->StartFeverMode();
    ASSERT_TRUE(GlobalVariable::isFeverMode);
    ShowSpike(GlobalVariable::listPlatform.front());
    LandAt(kVoid);
    ASSERT_TRUE(StepUntil([&] { return gm()->waitingForRestartTouch; }, 120));
    EXPECT_FALSE(offer()->shown());
    EXPECT_FALSE(gm()->alreadyShowContinuePopup);
    EXPECT_FALSE(GlobalVariable::isFeverMode);
    for (Platform* p : GlobalVariable::listPlatform) EXPECT_FALSE(p->activateSpkike);
    Tap();
    LandAt(0);
    LandAt(kVoid);
    EXPECT_TRUE(PopupReady());
    EXPECT_TRUE(ended().empty());
}

// A touchdown can meet two causes, a spike in the air and nothing below: one fall only.
TEST_F(FallTest, ASpikeInTheAirThenNothingBelowIsOneFall) {
    Ready({});
    Tap();
    LandAt(0);
    int falls = 0;
    static int* counter = nullptr;
    counter = &falls;
    auto count = [] { ++*counter; };
    ListenerManager::onGameOver->AddListener(+count);
    // Beside the road a spike turns up under the ball at its touchdown: the touchdown's air
    // check meets it, and its landing test finds nothing below.
    Platform* next = GlobalVariable::listPlatform.front();
    ShowSpike(next);
    static rt::Transform* spike = nullptr;
    spike = next->spike->transform();
    auto bring = [] { spike->SetPosition(GameManager::instance->playerParent->position()); };
    ListenerManager::onPlayerBounce->AddListener(+bring);
    SteerTo(targetX() + kVoid);
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 300));
    EXPECT_EQ(falls, 1);
    int reported = 0;
    for (auto& e : analytics.events) reported += e.name == "OnGameOver";
    EXPECT_EQ(reported, 1);
    ListenerManager::onGameOver->RemoveListener(+count);
    ListenerManager::onPlayerBounce->RemoveListener(+bring);
}

// Near the flag fewer than two platforms are left ahead: nothing to straighten, and the run
// goes on to pass the level.
TEST_F(FallTest, AContinueNearTheFlagSkipsTheStraightening) {
    for (int missed : {28, 29}) {
        ended().clear();
        Ready({"AB_TEST_CONTROLL", true});
        Tap();
        DriveTo(missed);
        std::vector<float> aheadX;
        for (Platform* p : GlobalVariable::listPlatform)
            aheadX.push_back(p->transform()->position().x);
        FallAndContinue();
        EXPECT_EQ(int(GlobalVariable::listPlatform.size()), 29 - missed) << missed;
        app->StepSeconds(1);
        for (size_t i = 1; i < aheadX.size(); ++i)
            EXPECT_FLOAT_EQ(GlobalVariable::listPlatform[i - 1]->transform()->position().x,
                            aheadX[i]);
        Tap();
        while (playing()) LandAt(0);
        ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }));
        EXPECT_EQ(ended()[0].ending, RunEnding::LevelPassed) << missed;
        EXPECT_TRUE(ended()[0].continued);
    }
}

}  // namespace

namespace {

// Even where a continue would be offered, a fall or a spike fails the challenge outright.
TEST_F(FallTest, InAChallengeAFallOrASpikeFailsItWithNoContinue) {
    for (const bool spike : {false, true}) {
        ended().clear();
        Ready({"AB_TEST_CONTROLL", true});
        LaunchChallenge(20);
        Tap();
        LandAt(0);
        // The touchdown ends the jump cycle: no next jump is taken.
        if (spike) ShowSpike(target());
        SteerTo(targetX() + (spike ? 0 : kVoid));
        bool shown = false;
        ASSERT_TRUE(StepUntil([&] {
            shown = shown || offer()->shown() || gm()->waitingForRestartTouch;
            return !ended().empty();
        }));
        EXPECT_FALSE(shown) << "spike " << spike;
        EXPECT_EQ(ended()[0].ending, RunEnding::ChallengeFailed) << "spike " << spike;
        EXPECT_EQ(ended()[0].mode, "challenge");
        EXPECT_FALSE(ended()[0].continued);
        EXPECT_FALSE(
            ChallengeLevel(CHALLENGE_TYPE::GET_X_POINT, GAME_TYPE::CLASSIC, 100, 20).IsSolved());
    }
}

}  // namespace

namespace {

// The rain on the lens: off from the start, on at a fall, off at the continue, on at the next
// fall and off before the reload; the new scene starts dry. Without FORCE_POSITIVE_DEATH it
// never rains.
class RainFallTest : public FallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RainFallTest, RainComesWithAFallAndGoesWithTheContinueAndTheReload) {
    const bool flag = GetParam();
    Ready({"AB_TEST_CONTROLL", true});
    Debug::FORCE_POSITIVE_DEATH = flag;
    rt::Ref<rt::Component> rain = gm()->rainDrops;
    ASSERT_TRUE(rain);
    EXPECT_FALSE(rain->enabled());
    Tap();
    LandAt(0);
    LandAt(kVoid);
    EXPECT_EQ(rain->enabled(), flag);
    ASSERT_TRUE(PopupReady());
    EXPECT_EQ(rain->enabled(), flag);  // through the shake and the offer
    view()->watchButton->Click();
    ASSERT_TRUE(StepUntil([&] { return gm()->waitingForRestartTouch; }, 600));
    EXPECT_FALSE(rain->enabled());
    Tap();
    LandAt(kVoid);
    EXPECT_EQ(rain->enabled(), flag);
    bool onWhileFalling = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!rain) return true;  // the old scene is gone
            onWhileFalling = onWhileFalling || rain->enabled();
            if (gm() && gm()->_async && gm()->_async->allowSceneActivation) {
                EXPECT_FALSE(rain->enabled());  // off before the new scene takes over
            }
            return false;
        },
        600));
    EXPECT_EQ(onWhileFalling, flag);
    ASSERT_TRUE(StepUntil([&] { return gm() && gm()->rainDrops; }, 600));
    EXPECT_FALSE(gm()->rainDrops->enabled());
}

INSTANTIATE_TEST_SUITE_P(PositiveDeath, RainFallTest, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "On" : "Off"; });

// Reduced motion: the fall keeps its pause but the camera holds still and nothing rains on
// the lens; the run ends the same way either way.
class ReducedMotionFallTest : public FallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReducedMotionFallTest, AFallShakesAndRainsOnlyWithoutReducedMotion) {
    const bool reduced = GetParam();
    Ready({});
    Debug::FORCE_POSITIVE_DEATH = true;
    Prefs::SetInt("ReducedMotion", reduced ? 1 : 0);
    rt::Ref<rt::Component> rain = gm()->rainDrops;
    RunCamera* cam = RunView::camera;
    ASSERT_TRUE(rain && cam && cam->cameraTransform());
    Tap();
    LandAt(0);
    LandAt(kVoid);  // the game clock stops for the shake
    EXPECT_EQ(rain->enabled(), !reduced);
    const rt::Vec3 before = cam->cameraTransform()->position();
    float moved = 0;
    for (int i = 0; i < 20; ++i) {
        app->StepSeconds(1.0 / 60);
        const rt::Vec3 d = cam->cameraTransform()->position() - before;
        moved = std::max(moved, std::abs(d.x) + std::abs(d.y) + std::abs(d.z));
    }
    if (reduced)
        EXPECT_LT(moved, 1e-4f);
    else
        EXPECT_GT(moved, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !gm() || gm()->isGameOver; }, 600));
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionFallTest, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Reduced" : "Full"; });

}  // namespace

namespace {

// With FORCE_ACTIVATE_GAME_OVER_MENU the game-over panel holds the reload until its restart
// is pressed; the restart then lets the new scene take over.
TEST_F(FallTest, TheGameOverPanelHoldsTheReloadUntilItsRestart) {
    AppConfig cfg;
    cfg.flags.push_back({"FORCE_ACTIVATE_GAME_OVER_MENU", true});
    ReadyToStart(std::move(cfg));
    CanvasMenuManager* menu = CanvasMenuManager::instance;
    ASSERT_TRUE(menu->gameOverMenu);
    rt::CanvasGroup* panel = menu->gameOverMenu.get();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    const uint64_t run = gm()->serial();
    Tap();
    LandAt(0);
    LandAt(kVoid);
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 120));
    app->StepSeconds(5);
    ASSERT_EQ(gm()->serial(), run);  // held: still the old scene
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    EXPECT_TRUE(panel->interactable);
    rt::SceneObject* restart = panel->gameObject()->FindDeep("ButtonRestart");
    ASSERT_TRUE(restart);
    restart->GetComponent<rt::Button>()->Click();
    // The panel fades out in 0.3 s, then the new scene takes over.
    ASSERT_TRUE(StepUntil([&] { return gm() && gm()->serial() > run; }, 60));
}

}  // namespace
