#include "shell/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/game_fixture.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "gameplay/game_manager.h"
#include "gameplay/run_fixture.h"
#include "platform/audio/clip_synth.h"
#include "platform/runtime/world.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "shell/button_sound_effect.h"

namespace {

// Headless there is no sound device: the manager's own record of what it played is observed.
class SoundTest : public GameTest {
  protected:
    // The game is shut down first, so it no longer uses the folder when it is deleted. An empty
    // name means that the test never asked for a kept folder.
    void TearDown() override {
        GameTest::TearDown();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // A data folder kept across restarts of the game within this test.
    AppConfig Persistent() {
        // Only the first call clears and creates the folder; later calls return the same path
        // untouched, which is how a restart finds the earlier settings. The test's name in the
        // path keeps tests from sharing one.
        if (dir.empty()) {
            dir = ::testing::TempDir() + "/pogward_sound_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        AppConfig cfg;
        cfg.dataDir = dir;
        return cfg;
    }
    void StartSounds(AppConfig cfg = {}) {
        Start(std::move(cfg));
        ASSERT_TRUE(
            StepUntil([] { return SoundManager::instance && SoundManager::instance->started(); }));
        // The mark is taken after the start, so sounds played on the way there are not counted.
        mark = sm().playCount();
    }
    SoundManager& sm() { return *SoundManager::instance; }
    // Sounds played since the last Mark().
    int Playing() { return sm().playCount() - mark; }
    void Mark() { mark = sm().playCount(); }
    // Takes a pointer to a member, so one helper serves every source. The count is checked first
    // because lastPlayed() may still name a sound from before the mark.
    bool Played(rt::Ref<rt::AudioSource> SoundManager::*s) {
        return Playing() > 0 && sm().lastPlayed() == (sm().*s).get();
    }
    void Wait(double seconds) {
        // The extra step makes up for the fraction cut off by the conversion: 0.2 seconds gives 12
        // + 1 = 13 steps, never fewer than asked for.
        for (int i = 0; i < int(seconds * 60) + 1; ++i) app->Step();
    }

    int mark = 0;
    std::string dir;
};

struct Case {
    const char* name;
    std::function<void()> raise;
    // A pointer to a member rather than a source, so the table can be built before any manager
    // exists and still fits the one made after a restart.
    rt::Ref<rt::AudioSource> SoundManager::*source;
    float volume;
    const char* clip;
};

const Case kCases[] = {
    {"bounce", [] { ListenerManager::onPlayerBounce->Invoke(); }, &SoundManager::playerBounce, 1,
     "playerBounce"},
    {"click", [] { ListenerManager::onClick->Invoke(); }, &SoundManager::click, 0.2f, "click"},
    {"diamond", [] { ListenerManager::onAdd1Diamond->Invoke(); }, &SoundManager::diamond, 0.3f,
     "diamond"},
    {"gameOver", [] { ListenerManager::onGameOver->Invoke(); }, &SoundManager::gameOver, 1,
     "gameOver"},
    {"growth", [] { ListenerManager::onPerfectScale->Invoke(true); }, &SoundManager::perfectScale,
     1, "perfectScale"},
    {"perfect", [] { ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS); },
     &SoundManager::perfectSprite, 0.5f, "perfectSprite"},
};

TEST_F(SoundTest, EachEventPlaysItsOwnClipAtItsVolume) {
    StartSounds();
    EXPECT_TRUE(SoundManager::isActivate());  // a fresh install has sound on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Mark();
        c.raise();
        app->Step();  // a bounce sound waits for the end of its frame
        rt::AudioSource* s = (sm().*c.source).get();
        // The library's clip of that name (its samples come with a sound device).
        ASSERT_NE(s->clip, nullptr);
        EXPECT_EQ(s->clip, rt::ClipLibrary::Find(c.clip));
        EXPECT_TRUE(Played(c.source));
        EXPECT_EQ(Playing(), 1);
        EXPECT_FLOAT_EQ(s->volume, c.volume);
        Wait(0.2);  // past the bounce's mute after a perfect
    }
    EXPECT_EQ(sm().knotWheelOfFortune->clip->name, "knotWheelOfFortune");
    EXPECT_FLOAT_EQ(sm().knotWheelOfFortune->volume, 1);
}

TEST_F(SoundTest, LandingsWithoutAPerfectOrGrowthPlayNothingOfTheirOwn) {
    StartSounds();
    ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::IDLE);
    ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::FAIL);
    ListenerManager::onPerfectScale->Invoke(false);
    app->Step();
    EXPECT_EQ(Playing(), 0);
    ListenerManager::onPlayerBounce->Invoke();  // the bounce itself is not held back
    app->Step();
    EXPECT_TRUE(Played(&SoundManager::playerBounce));
}

TEST_F(SoundTest, TheFirstSecondIsSilent) {
    Start();
    ASSERT_TRUE(StepUntil([] { return SoundManager::instance != nullptr; }));
    app->Step();
    Mark();
    ListenerManager::onPlayerBounce->Invoke();
    ListenerManager::onClick->Invoke();
    app->Step();
    EXPECT_EQ(Playing(), 0);
    EXPECT_FLOAT_EQ(sm().playerBounce->volume, 0);
    ASSERT_TRUE(StepUntil([&] { return sm().started(); }, 90));
    ListenerManager::onPlayerBounce->Invoke();
    app->Step();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundTest, APerfectReplacesTheBounceSoundForAMomentOnly) {
    StartSounds();
    const size_t listeners = ListenerManager::onPlayerBounce->ListenerCount();
    // Two perfects close together must not leave the bounce subscribed twice.
    ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
    EXPECT_TRUE(Played(&SoundManager::perfectSprite));
    app->Step();
    ListenerManager::onPerfectScale->Invoke(true);
    EXPECT_TRUE(Played(&SoundManager::perfectScale));
    ListenerManager::onPlayerBounce->Invoke();
    app->Step();
    EXPECT_EQ(Playing(), 2);  // no bounce sound
    Wait(0.15);
    Mark();
    ListenerManager::onPlayerBounce->Invoke();
    app->Step();
    EXPECT_TRUE(Played(&SoundManager::playerBounce));
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(ListenerManager::onPlayerBounce->ListenerCount(), listeners);
}

TEST_F(SoundTest, SoundOffPlaysNothingAndStaysOffAfterARestart) {
    StartSounds(Persistent());
    const size_t clickListeners = ListenerManager::onClick->ListenerCount();
    SoundManager::SetActivate(false);
    EXPECT_FALSE(SoundManager::isActivate());
    for (const Case& c : kCases) c.raise();
    app->Step();
    EXPECT_EQ(Playing(), 0);
    EXPECT_FLOAT_EQ(sm().knotWheelOfFortune->volume, 0);
    EXPECT_EQ(ListenerManager::onClick->ListenerCount(), clickListeners - 1);

    app.reset();
    StartSounds(Persistent());
    EXPECT_EQ(Saved::ButtonFX.Get(), false);
    for (const Case& c : kCases) c.raise();
    app->Step();
    EXPECT_EQ(Playing(), 0);

    // On again, twice: subscribed once.
    SoundManager::SetActivate(true);
    SoundManager::SetActivate(true);
    ListenerManager::onClick->Invoke();
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(ListenerManager::onClick->ListenerCount(), clickListeners);
}

TEST_F(SoundTest, SwitchingOffDuringThePerfectMomentKeepsTheBounceSilent) {
    StartSounds();
    ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
    SoundManager::SetActivate(false);
    Wait(0.2);
    Mark();
    ListenerManager::onPlayerBounce->Invoke();
    app->Step();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTest, TheSoundToggleFlipsTheSettingAndShowsTheOffMark) {
    StartSounds();
    rt::SceneObject* button = world().CreateObject("ButtonFX");
    rt::SceneObject* mark = world().CreateObject("imageNO", button);
    button->AddComponent<ButtonFX>()->imageNO = mark;
    Wait(0.1);
    EXPECT_FALSE(mark->activeSelf());
    button->GetComponent<ButtonFX>()->OnClicked();
    EXPECT_FALSE(SoundManager::isActivate());
    EXPECT_TRUE(mark->activeSelf());
    button->GetComponent<ButtonFX>()->OnClicked();
    EXPECT_TRUE(SoundManager::isActivate());
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(SoundTest, HapticsFollowTheirStoredSwitchAcrossRestarts) {
    StartSounds(Persistent());
    rt::Haptics* h = rt::Services::Get().haptics;
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->enabled());  // a fresh install has haptics on
    SoundManager::FlipVibration();
    EXPECT_FALSE(h->enabled());
    Prefs::Save();

    app.reset();
    StartSounds(Persistent());
    // The cast relies on the desktop service being the one installed in tests; it is needed to
    // reach the `played` record. The pointer is fetched anew because the first game is gone.
    auto* desk = static_cast<rt::DesktopHaptics*>(rt::Services::Get().haptics);
    ASSERT_NE(desk, nullptr);
    EXPECT_FALSE(desk->enabled());
    desk->played.clear();
    desk->Play(rt::HapticKind::HeavyImpact);
    EXPECT_TRUE(desk->played.empty());
    SoundManager::FlipVibration();
    // The same call that left no record while switched off is now recorded, so the empty list
    // above was due to the switch.
    desk->Play(rt::HapticKind::HeavyImpact);
    EXPECT_EQ(desk->played.size(), 1u);
}

// The 20 diamonds of a passed level, a won race or a first solve are paid on the real clock,
// one sound each; with sound off, none.
TEST_F(SoundTest, EveryPaidDiamondPlaysTheDiamondSoundWhileSoundIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        fullGameScene = true;
        StartSounds();
        ASSERT_TRUE(StepUntil([] { return GameManager::instance != nullptr; }));
        SoundManager::SetActivate(on);
        Mark();
        GameManager::instance->SpawnDiamondSuccess(20, true);
        int diamonds = 0;
        const double start = now();
        double last = -1;
        while (now() - start < 3.5) {
            app->Step();
            if (Playing() > 0 && sm().lastPlayed() == sm().diamond.get()) {
                diamonds += Playing();
                last = now() - start;
            }
            Mark();
        }
        EXPECT_EQ(diamonds, on ? 20 : 0);
        if (on) {
            EXPECT_NEAR(last, 2.85, 2.0 / 60);
        }
    }
}

// Touch-downs driven through the game: the bounce is raised before the landing is judged,
// so only the end of the frame knows whether the bounce sound or a perfect's plays.
class SoundLandingTest : public RunTest {
  protected:
    SoundManager& sm() { return *SoundManager::instance; }
};

TEST_F(SoundLandingTest, EachTouchdownPlaysOneSoundAndAPerfectOrGrowthReplacesTheBounce) {
    struct Landing {
        const char* name;
        void (*prepare)(Platform*);
        rt::Ref<rt::AudioSource> SoundManager::*sound;
    };
    const Landing landings[] = {
        {"plain", [](Platform*) {}, &SoundManager::playerBounce},
        {"perfect", [](Platform* p) { ShowTarget(p); }, &SoundManager::perfectSprite},
        {"plain after a perfect", [](Platform*) {}, &SoundManager::playerBounce},
        {"growth",
         [](Platform* p) {
             p->particleEffectScaleToPick->SetActive(true);
             p->particleEffectScaleToPick->transform().SetLocalPosition(rt::Vec3::Zero());
         },
         &SoundManager::perfectScale},
    };
    ReadyToStart();
    ASSERT_TRUE(
        StepUntil([] { return SoundManager::instance && SoundManager::instance->started(); }));
    Tap();
    LandAt(0);
    for (const Landing& l : landings) {
        SCOPED_TRACE(l.name);
        l.prepare(target());
        const int before = sm().playCount();
        LandAt(0);
        ASSERT_FALSE(gm()->fallInProgress);
        EXPECT_EQ(sm().playCount() - before, 1);
        EXPECT_EQ(sm().lastPlayed(), (sm().*l.sound).get());
    }
}

}  // namespace
