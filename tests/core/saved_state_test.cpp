#include "core/saved_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_fixture.h"
#include "platform/storage/preference_store.h"

namespace {

class SavedStateTest : public GameTest {};

// Every stored value by its key as the files hold it: a fresh install reads the default,
// and a value written under that exact key is what the game reads (a misspelled key in the
// game's accessors would read its default instead).
TEST_F(SavedStateTest, AFreshInstallReadsEveryDefault) {
    Start();
    struct IntKey {
        const char* key;
        int def, other;
        int (*read)();
    };
    const IntKey ints[] = {
        {"ENDLESS_LEVEL", 1, 7, [] { return Saved::ENDLESS_LEVEL.Get(); }},
        {"RACE_LEVEL", 1, 7, [] { return Saved::RACE_LEVEL.Get(); }},
        {"_DIAMOND", 0, 7, [] { return Saved::DIAMOND.Get(); }},
        {"_BESTSCORE", 0, 7, [] { return Saved::BESTSCORE.Get(); }},
        {"_LASTSCORE", 0, 7, [] { return Saved::LASTSCORE.Get(); }},
        {"_Cumulated_Score", 0, 7, [] { return Saved::Cumulated_Score.Get(); }},
        {"numberOfPlay", 0, 7, [] { return Saved::numberOfPlay.Get(); }},
        {"rateus_playcount", 0, 7, [] { return Saved::rateus_playcount.Get(); }},
        {"numberOfShowRateUs", 0, 7, [] { return Saved::numberOfShowRateUs.Get(); }},
        {"GAME OVER COUNT PROGRESSION", 0, 7,
         [] { return Saved::GAME_OVER_COUNT_PROGRESSION.Get(); }},
        {"BONUS COUNT", 0, 7, [] { return Saved::BONUS_COUNT.Get(); }},
        {"startCount", 0, 7, [] { return Saved::startCount.Get(); }},
        {"Progression_Level", 1, 7, [] { return Saved::Progression_Level.Get(); }},
        {"UpgradeManager_level", 0, 7, [] { return Saved::UpgradeManager_level.Get(); }},
        {"ButtonDailyGift_NumOfClick", 0, 7,
         [] { return Saved::ButtonDailyGift_NumOfClick.Get(); }},
        {"NotificationHelper", 0, 7, [] { return Saved::NotificationHelper.Get(); }},
        {"QuivraKit_GameCount", 0, 7, [] { return Saved::QuivraKit_GameCount.Get(); }},
    };
    struct BoolKey {
        const char* key;
        bool def;
        bool (*read)();
    };
    const BoolKey bools[] = {
        {"IS_RACE_MODE", false, [] { return Saved::IS_RACE_MODE.Get(); }},
        {"FIRST_START_SESSION", false, [] { return Saved::FIRST_START_SESSION.Get(); }},
        {"NEVER SHOW AGAIN", false, [] { return Saved::NEVER_SHOW_AGAIN.Get(); }},
        {"ButtonFX", true, [] { return Saved::ButtonFX.Get(); }},
        {"VIBRATION", true, [] { return Saved::VIBRATION.Get(); }},
        {"ButtonHideDecor", true, [] { return Saved::ButtonHideDecor.Get(); }},
        {"NightModeEnabled", false, [] { return Saved::NightModeEnabled.Get(); }},
        {"01 - CharacterIS UNLOCK", false,
         [] { return Saved::ItemIsUnlock.Get("01 - Character"); }},
        {"alreadySelectedOnTime - 01 - Character", false,
         [] { return Saved::AlreadySelectedOnTime.Get("01 - Character"); }},
        {"ChallengeLevel_X", false, [] { return Saved::ChallengeSolved.Get("ChallengeLevel_X"); }},
    };
    struct StringKey {
        const char* key;
        const char* def;
        std::string (*read)();
    };
    const StringKey strings[] = {
        {"SELECTED ITEM", "00 - Character", [] { return Saved::SELECTED_ITEM.Get(); }},
        {"SELECTED PLATFORM", "00 - Default", [] { return Saved::SELECTED_PLATFORM.Get(); }},
        {"SELECTED CAMERA", "00 - Default", [] { return Saved::SELECTED_CAMERA.Get(); }},
        {"dateFirstStart", "", [] { return Saved::dateFirstStart.Get(); }},
        {"SavedDate", "", [] { return Saved::SavedDate.Get(); }},
        {"THERM_great", "", [] { return Saved::THERM.Get("great"); }},
    };
    for (const IntKey& k : ints) EXPECT_EQ(k.read(), k.def) << k.key;
    for (const BoolKey& k : bools) EXPECT_EQ(k.read(), k.def) << k.key;
    for (const StringKey& k : strings) EXPECT_EQ(k.read(), k.def) << k.key;
    EXPECT_EQ(Saved::GameOverRaceCount.Get(), 0.0f);
    EXPECT_FALSE(Saved::dateFirstStart.Has());
    EXPECT_FALSE(Saved::SavedDate.Has());
    app->StepSeconds(5);
    // Without a run, only the count of game-scene loads and the shop write: its selection,
    // the items open from the start and the first-start date.
    for (const auto& [key, value] : app->prefs().all())
        EXPECT_TRUE(key == "startCount" || key == "SELECTED ITEM" || key == "SELECTED PLATFORM" ||
                    key == "dateFirstStart" || key.ends_with("IS UNLOCK"))
            << key;
    EXPECT_EQ(Saved::startCount.Get(), 1);

    for (const IntKey& k : ints) {
        app->prefs().SetInt(k.key, k.other);
        EXPECT_EQ(k.read(), k.other) << k.key;
    }
    for (const BoolKey& k : bools) {
        app->prefs().SetInt(k.key, k.def ? 0 : 1);
        EXPECT_EQ(k.read(), !k.def) << k.key;
    }
    for (const StringKey& k : strings) {
        app->prefs().SetString(k.key, "written");
        EXPECT_EQ(k.read(), "written") << k.key;
    }
    app->prefs().SetFloat("GameOverRaceCount", 2.5f);
    EXPECT_EQ(Saved::GameOverRaceCount.Get(), 2.5f);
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
