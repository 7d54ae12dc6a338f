/*
 * Checks how saved values are read from the preference store: the defaults when nothing is stored,
 * the strict reading of flags, and the removal of one counter at start. The typed accessors in
 * Saved and the raw store look at the same entries, so the tests write through one and read
 * through the other. The last test also goes through a real file, with the application and
 * separate stores opening it in turn.
 */
#include "core/saved_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_fixture.h"
#include "platform/storage/preference_store.h"

namespace {

class SavedStateTest : public GameTest {};

TEST_F(SavedStateTest, AFreshInstallReadsEveryDefault) {
    Start();
    EXPECT_EQ(Saved::ENDLESS_LEVEL.Get(), 1);
    EXPECT_EQ(Saved::RACE_LEVEL.Get(), 1);
    EXPECT_FALSE(Saved::IS_RACE_MODE.Get());
    EXPECT_EQ(Saved::DIAMOND.Get(), 0);
    EXPECT_EQ(Saved::BESTSCORE.Get(), 0);
    EXPECT_EQ(Saved::LASTSCORE.Get(), 0);
    EXPECT_EQ(Saved::Cumulated_Score.Get(), 0);
    EXPECT_EQ(Saved::numberOfPlay.Get(), 0);
    EXPECT_EQ(Saved::rateus_playcount.Get(), 0);
    EXPECT_EQ(Saved::numberOfShowRateUs.Get(), 0);
    EXPECT_FALSE(Saved::FIRST_START_SESSION.Get());
    EXPECT_FALSE(Saved::NEVER_SHOW_AGAIN.Get());
    EXPECT_EQ(Saved::GAME_OVER_COUNT_PROGRESSION.Get(), 0);
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 0);
    EXPECT_EQ(Saved::startCount.Get(), 0);
    EXPECT_EQ(Saved::Progression_Level.Get(), 1);
    EXPECT_EQ(Saved::GameOverRaceCount.Get(), 0.0f);
    EXPECT_EQ(Saved::UpgradeManager_level.Get(), 0);
    EXPECT_EQ(Saved::SELECTED_ITEM.Get(), "00 - Character");
    EXPECT_EQ(Saved::SELECTED_PLATFORM.Get(), "00 - Default");
    EXPECT_EQ(Saved::SELECTED_CAMERA.Get(), "00 - Default");
    // Entries that belong to an item or level take its name as an argument; a name that was never
    // stored reads as the default too.
    EXPECT_FALSE(Saved::ItemIsUnlock.Get("01 - Character"));
    EXPECT_FALSE(Saved::AlreadySelectedOnTime.Get("01 - Character"));
    EXPECT_FALSE(Saved::dateFirstStart.Has());
    EXPECT_FALSE(Saved::ChallengeSolved.Get("ChallengeLevel_X"));
    EXPECT_EQ(Saved::ButtonDailyGift_NumOfClick.Get(), 0);
    EXPECT_FALSE(Saved::SavedDate.Has());
    EXPECT_TRUE(Saved::ButtonFX.Get());
    EXPECT_TRUE(Saved::VIBRATION.Get());
    EXPECT_TRUE(Saved::ButtonHideDecor.Get());
    EXPECT_FALSE(Saved::NightModeEnabled.Get());
    EXPECT_EQ(Saved::NotificationHelper.Get(), 0);
    EXPECT_EQ(Saved::THERM.Get("great"), "");
    EXPECT_EQ(Saved::QuivraKit_GameCount.Get(), 0);
    // Reading a default must not write it back, so the store is searched for unexpected keys after
    // the game has run for a while.
    app->StepSeconds(5);
    // Without a run, only the count of game-scene loads and the shop write: its selection,
    // the items open from the start and the first-start date.
    for (const auto& [key, value] : app->prefs().all())
        EXPECT_TRUE(key == "startCount" || key == "SELECTED ITEM" || key == "SELECTED PLATFORM" ||
                    key == "dateFirstStart" || key.ends_with("IS UNLOCK"))
            << key;
    EXPECT_EQ(Saved::startCount.Get(), 1);
}

TEST_F(SavedStateTest, OnlyExactlyOneReadsAsTrue) {
    Start();
    // Values that C++ would treat as true, such as 2 and -1, have to read as false.
    for (int v : {0, 2, -1, 100}) {
        app->prefs().SetInt("VIBRATION", v);
        EXPECT_FALSE(Saved::VIBRATION.Get()) << v;
    }
    app->prefs().SetInt("VIBRATION", 1);
    EXPECT_TRUE(Saved::VIBRATION.Get());
    // The key is the item name followed directly by the suffix; the adjacent literals join without
    // a separator.
    app->prefs().SetInt(
        "01 - Character"
        "IS UNLOCK",
        1);
    EXPECT_TRUE(Saved::ItemIsUnlock.Get("01 - Character"));
    app->prefs().SetString("_DIAMOND", "12");  // a key of another type reads its default
    EXPECT_EQ(Saved::DIAMOND.Get(), 0);
}

TEST_F(SavedStateTest, TheGameOverCounterIsGoneAfterEveryStart) {
    const std::string dir = ::testing::TempDir() + "/pogward_saved_state";
    // A directory left by an interrupted run would bring old values into the test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The counter is planted again before the second start, which shows that it is removed on each
    // start and not just on the first.
    for (int start = 0; start < 2; ++start) {
        {
            // The inner block closes this store before the application opens the same file.
            rt::PreferenceStore store(Application::PrefsPath(dir));
            store.SetInt("GAME OVER COUNT PROGRESSION", 7);
            store.SetInt("_DIAMOND", 9);
            store.Save();
        }
        AppConfig cfg;
        cfg.dataDir = dir;
        Start(cfg);
        app->Step();
        EXPECT_EQ(Saved::GAME_OVER_COUNT_PROGRESSION.Get(), 0);
        EXPECT_FALSE(Saved::GAME_OVER_COUNT_PROGRESSION.Has());
        // The application has to be gone before the file is read again, so that the check sees
        // what it left on disk.
        app.reset();
        rt::PreferenceStore after(Application::PrefsPath(dir));
        EXPECT_FALSE(after.HasKey("GAME OVER COUNT PROGRESSION"));
        // The diamonds survive, so the start removes the counter alone and does not wipe the
        // store.
        EXPECT_EQ(after.GetInt("_DIAMOND"), 9);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
