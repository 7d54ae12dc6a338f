#include "shell/do_hide_when_load_done.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/quivra_helper.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "economy/store_manager.h"
#include "gameplay/game_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_query.h"

namespace {

// Times of the cover's events, in seconds of real time.
struct Timeline {
    // Static, because the listeners are lambdas without captures. The values therefore carry over
    // from one test to the next until Clear is called.
    static inline std::vector<std::pair<std::string, double>> events;
    static inline int blockFalse = 0;
    static inline double lastBlock = -1;
    static double Now() { return rt::World::Get().clock().realTime; }
    static void Mark(const char* n) { events.emplace_back(n, Now()); }
    static void Clear() {
        events.clear();
        blockFalse = 0;
    }
    // Call it once per test, after the start. A second round of measurements begins with Clear,
    // which empties the record and leaves the listeners attached.
    static void Listen() {
        Clear();
        ListenerManager::onAnimFadeInStart->AddListener(+[] { Mark("fadeInStart"); });
        ListenerManager::onAnimFadeInEnd->AddListener(+[] { Mark("fadeInEnd"); });
        ListenerManager::onAnimFadeOutStart->AddListener(+[] { Mark("fadeOutStart"); });
        ListenerManager::onAnimFadeOutEnd->AddListener(+[] { Mark("fadeOutEnd"); });
        ListenerManager::doBlockTouch->AddListener(+[](bool on) {
            // Moves on every call, block or release, while only a release adds an event. If
            // lastBlock equals the time of the release, no call of either kind came after it.
            lastBlock = Now();
            if (!on) {
                ++blockFalse;
                Mark("release");
            }
        });
    }
    // Gives the time of the first event with that name, or -1 if there was none. To time a second
    // reload, the older events have to be cleared first.
    static double At(const std::string& name) {
        for (auto& [n, t] : events)
            if (n == name) return t;
        return -1;
    }
};

class CoverTest : public GameTest {
  protected:
    DoHideWhenLoadDone* cover() {
        // QuivraHelper::instance must already exist, so a test has to step the first frame before
        // it asks for the cover.
        return QuivraHelper::instance->gameObject()->GetComponentInChildren<DoHideWhenLoadDone>();
    }
    bool canvasOn() { return cover()->canvas->activeSelf(); }
    // Past the first start, with the cover listening.
    void ToFirstFadeDone() {
        StartToGameScene();
        ASSERT_TRUE(StepUntil([&] { return cover()->listening(); }));
        Timeline::Listen();
    }
    void Reload() {
        Util::ReloadLevel();
        // Waits at most 400 frames, about 6.7 s. A release left over from an earlier reload would
        // end the wait at once, so call Timeline::Clear before reloading again.
        ASSERT_TRUE(StepUntil([&] { return Timeline::At("release") >= 0; }, 400));
    }
    static constexpr double kFrame = 1.0 / 60;
};

TEST_F(CoverTest, FirstStartStaysBlackUntilTheGameSceneThenOneSecondMoreThenFadesInOneSecond) {
    Start();
    app->Step();  // the loading scene is built at the end of the first frame
    ASSERT_NE(QuivraHelper::instance, nullptr);
    double sceneOneAt = -1, fadeStart = -1, fadeEnd = -1;
    // The 20 s limit turns a cover that never finishes into a failure, since fadeEnd then stays at
    // -1 and the duration check cannot hold.
    while (fadeEnd < 0 && now() < 20) {
        app->Step();
        const rt::Color c = cover()->c;
        if (scene() != 1) {
            EXPECT_EQ(c, rt::Color::Black()) << "at " << now();
            EXPECT_TRUE(canvasOn());
            continue;
        }
        if (sceneOneAt < 0) sceneOneAt = now();
        // A lower alpha is first seen one frame after the fade began, so that frame is taken off
        // again.
        if (fadeStart < 0 && c.a < 1) fadeStart = now() - kFrame;
        if (fadeStart < 0) {
            EXPECT_EQ(c, rt::Color::Black());
        }
        if (cover()->listening()) fadeEnd = now();
    }
    ASSERT_GT(sceneOneAt, 1.5);  // the pools took their ~120 frames first
    EXPECT_GE(fadeStart - sceneOneAt, 1.0);
    EXPECT_LT(fadeStart - sceneOneAt, 1.0 + 5 * kFrame);
    EXPECT_NEAR(fadeEnd - fadeStart, 1.0, 1.5 * kFrame);
    EXPECT_FALSE(canvasOn());
    // The first fade ends with the canvas off but the colour set to opaque white. A direct reload
    // after it therefore has nothing to fade in.
    EXPECT_EQ(cover()->c, rt::Color::White());
}

TEST_F(CoverTest, SceneEventsDoNotMoveTheCoverBeforeItsFirstFadeEnds) {
    Start();
    app->StepSeconds(0.5);
    // Both events arrive at 0.5 s, while the first cover is still up, and must change neither its
    // colour nor its state.
    ListenerManager::onSceneLoading->Invoke();
    ListenerManager::onSceneLoaded->Invoke();
    app->Step();
    EXPECT_EQ(cover()->c, rt::Color::Black());
    EXPECT_FALSE(cover()->listening());
}

TEST_F(CoverTest, ReloadAfterAskingShowsFadeInHoldAndFadeOutReleasingTouchesOnceAtTheEnd) {
    ToFirstFadeDone();
    const double asked = now();
    ListenerManager::onSceneLoading->Invoke();
    // The first start left the cover opaque, so the event has to reset the alpha to 0 and switch
    // the canvas on before the fade can rise from clear.
    EXPECT_EQ(cover()->c.a, 0.0f);
    EXPECT_TRUE(canvasOn());
    ASSERT_TRUE(StepUntil([&] { return Timeline::At("fadeInEnd") >= 0; }, 100));
    EXPECT_NEAR(Timeline::At("fadeInEnd") - asked, 0.5, 1.5 * kFrame);
    EXPECT_EQ(cover()->c.a, 1.0f);
    Reload();
    const double out = Timeline::At("fadeOutStart");
    EXPECT_GE(out, Timeline::At("fadeInEnd"));
    // 1.2 s of hold and 0.5 s of fade lie between the two events, 1.7 s in all, give or take a
    // frame and a half.
    EXPECT_NEAR(Timeline::At("fadeOutEnd") - out, 1.2 + 0.5, 1.5 * kFrame);
    EXPECT_EQ(Timeline::blockFalse, 1);
    EXPECT_EQ(Timeline::events.back().first, "release");
    EXPECT_DOUBLE_EQ(Timeline::lastBlock, Timeline::At("release"));
    EXPECT_FALSE(canvasOn());
    EXPECT_EQ(cover()->c.a, 0.0f);
    // Touches stay released afterwards.
    app->StepSeconds(1);
    // A further second must bring no second release and no new block.
    EXPECT_EQ(Timeline::blockFalse, 1);
    EXPECT_DOUBLE_EQ(Timeline::lastBlock, Timeline::At("release"));
}

TEST_F(CoverTest, DirectReloadsFadeOutAtOnceWhenOpaqueAndFadeInFirstWhenClear) {
    ToFirstFadeDone();
    // First reload: the cover was left opaque by the first start.
    Reload();
    // A negative time means the event never happened: the cover was already opaque, so the fade-in
    // is skipped.
    EXPECT_LT(Timeline::At("fadeInEnd"), 0);
    const double out1 = Timeline::At("fadeOutStart");
    EXPECT_NEAR(Timeline::At("release") - out1, 1.7, 1.5 * kFrame);

    // Second reload: the cover is clear, so it first rises in 0.5 s.
    Timeline::Clear();
    const double asked = now();
    Reload();
    // Accepts 0.533 s give or take 0.042 s, so roughly 0.49 to 0.575 s. There is more room above
    // 0.5 s than below it, because the time is counted from the request and not from the start of
    // the fade.
    EXPECT_NEAR(Timeline::At("fadeInEnd") - asked, 0.5 + 2 * kFrame, 2.5 * kFrame);
    EXPECT_DOUBLE_EQ(Timeline::At("fadeOutStart"), Timeline::At("fadeInEnd"));
    EXPECT_NEAR(Timeline::At("release") - Timeline::At("fadeOutStart"), 1.7, 1.5 * kFrame);
    EXPECT_EQ(Timeline::blockFalse, 1);
}

TEST_F(CoverTest, NightModeMakesEveryFadeBlack) {
    ToFirstFadeDone();
    // Set before the loading event, because the cover must already have its night colour in that
    // same call: black with alpha 0 instead of clear white.
    Saved::NightModeEnabled.Set(true);
    ListenerManager::onSceneLoading->Invoke();
    EXPECT_EQ(cover()->c, rt::Color(0, 0, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return Timeline::At("fadeInEnd") >= 0; }, 100));
    Util::ReloadLevel();
    ASSERT_TRUE(StepUntil([&] { return Timeline::At("fadeOutStart") >= 0; }, 100));
    EXPECT_EQ(cover()->c, rt::Color::Black());
}

}  // namespace

// The cover is drawn: its image takes the cover's colour every frame, and the game's name
// shows on the first cover only (while the pools fill), never on the reload covers.
TEST_F(CoverTest, TheCoverIsDrawnAndNamesTheGameOnlyWhileThePoolsFill) {
    Start();
    app->Step();
    // The first step only builds the loading scene at its end; the second gives the cover a frame
    // in which to colour its image.
    app->Step();
    ASSERT_TRUE(cover()->image && cover()->title);
    EXPECT_EQ(cover()->image->color, rt::Color::Black());
    EXPECT_TRUE(cover()->title->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(cover()->title->color.a, 1);
    ASSERT_TRUE(StepUntil([&] { return cover()->listening(); }));
    app->Step();
    EXPECT_FALSE(cover()->title->gameObject()->activeSelf());
    Timeline::Listen();
    Util::ReloadLevel();
    bool whiteSeen = false;
    for (int i = 0; i < 200 && Timeline::At("release") < 0; ++i) {
        app->Step();
        EXPECT_EQ(cover()->image->color, cover()->c);
        // Alpha shows that the cover is opaque and red tells white from black, so both have to be
        // near 1 in the same frame.
        whiteSeen = whiteSeen || (cover()->c.a > 0.99f && cover()->c.r > 0.99f);
        EXPECT_FALSE(cover()->title->gameObject()->activeSelf()) << "no name on a reload";
    }
    EXPECT_TRUE(whiteSeen) << "a reload by day fades through white";
}

namespace {

// The cover takes every touch while it shows: nothing hidden under it can be pressed, and no
// run starts unseen.
class CoverTouchTest : public CoverTest {
  protected:
    void SetUp() override { fullGameScene = true; }
    // Where a finger on the element would go down (reach says what it would hit now).
    rt::UiReach Reach(const char* name) {
        rt::SceneObject* o = rt::FindUiElement(world(), name);
        return o ? rt::CheckUiReach(world(), o) : rt::UiReach{};
    }
    void TapAt(rt::Vec2 p, bool aimed = true) {
        auto& in = world().Extension<rt::Input>();
        in.PushTouch(0, rt::TouchPhase::Down, p.x, p.y, aimed);
        app->Step();
        in.PushTouch(0, rt::TouchPhase::Up, p.x, p.y, aimed);
        app->Step();
    }
    bool shopOpen() { return StoreManager::instance && StoreManager::instance->IsOpen(); }
};

TEST_F(CoverTouchTest, TheBlackFirstCoverTakesPressesOnTheMenuAndTheFirstTap) {
    Start();
    ASSERT_TRUE(StepUntil([&] {
        GameManager* gm = GameManager::instance;
        return scene() == 1 && gm && gm->SpawnStartPlatformsDONE && gm->canContinueStart;
    }));
    ASSERT_FALSE(cover()->listening()) << "the first cover is still up";
    const rt::UiReach shop = Reach("ButtonShop");
    EXPECT_EQ(shop.result, rt::UiReach::Result::Covered);
    TapAt(shop.point);
    EXPECT_FALSE(shopOpen());
    // A tap from a key or a controller is aimed at nothing.
    TapAt({270, 600}, /*aimed=*/false);
    TapAt({270, 600});
    EXPECT_FALSE(GameManager::instance->gameIsStarted);

    ASSERT_TRUE(StepUntil([&] { return cover()->listening(); }));
    TapAt(Reach("ButtonShop").point);
    EXPECT_TRUE(shopOpen()) << "the same press reaches the shop once the cover is gone";
}

TEST_F(CoverTouchTest, AReloadCoverTakesPressesOnTheModeSwitch) {
    ToFirstFadeDone();
    const bool race = GlobalVariable::isRaceMode();
    Util::ReloadLevel();
    ASSERT_TRUE(StepUntil([&] { return Timeline::At("fadeOutStart") >= 0; }, 200));
    const rt::UiReach mode = Reach("ButtonSwitchMode");
    ASSERT_NE(mode.result, rt::UiReach::Result::Missing);
    EXPECT_EQ(mode.result, rt::UiReach::Result::Covered);
    TapAt(mode.point);
    // Fading out: see-through, but still the cover's.
    ASSERT_TRUE(StepUntil([&] { return cover()->c.a < 0.5f; }, 200));
    TapAt(mode.point);
    ASSERT_TRUE(StepUntil([&] { return Timeline::At("release") >= 0; }, 200));
    EXPECT_EQ(GlobalVariable::isRaceMode(), race);
}

}  // namespace
