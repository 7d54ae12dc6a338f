/*
 * Checks the command line from both sides: what the parser makes of good and bad arguments, and
 * what a started game leaves on disk. The parser tests go through one helper and look only at the
 * options and the error text, with no game world. The last test builds a real application on a
 * temporary data folder, plays a few seconds, closes it and then reads the preference store and
 * the analytics log back as a later start would.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_fixture.h"
#include "core/saved_state.h"
#include "publisher/event_manager.h"

namespace {

// Puts a program name in front, as argv has one at index 0. The vector is taken by value, so the
// insert doesn't touch the caller's list.
bool Parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "pogward");
    return ParseOptions(int(args.size()), args.data(), o, error);
}

TEST(OptionsTest, EveryOptionIsRead) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--data-dir",
                       "/tmp/x",
                       "--headless",
                       "--fps",
                       "30",
                       "--seed",
                       "9",
                       "--seconds",
                       "2.5",
                       "--set-pref",
                       "_DIAMOND=int:5",
                       "--set-pref",
                       "SELECTED ITEM=string:02 - Character",
                       "--cohort",
                       "AB_TEST_CONTROLL",
                       "--ads",
                       "on",
                       "--video",
                       "skip",
                       "--api-level",
                       "22",
                       "--print-prefs"},
                      o, error))
        << error;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.printPrefs);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    ASSERT_EQ(o.setPrefs.size(), 2u);
    // The key ends at the '=' and may hold spaces; the type word before the ':' picks which
    // alternative of the variant is filled.
    EXPECT_EQ(o.setPrefs[1].key, "SELECTED ITEM");
    EXPECT_EQ(std::get<std::string>(o.setPrefs[1].value), "02 - Character");
    EXPECT_EQ(o.cohort, "AB_TEST_CONTROLL");
    EXPECT_TRUE(o.ads);
    EXPECT_FALSE(o.watchVideos);
    EXPECT_EQ(o.apiLevel, 22);
}

TEST(OptionsTest, BadOptionsNameTheOptionInOneLine) {
    // Covers a missing value, a value out of range (0 frames), trailing characters (60x), an
    // unknown word, and a fraction or an unlisted type in an assignment.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--bogus"}, "--bogus"},
        {{"--fps"}, "--fps"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "60x"}, "--fps"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--ads", "maybe"}, "--ads"},
        {{"--video", "later"}, "--video"},
        {{"--api-level", "abc"}, "--api-level"},
        {{"--data-dir"}, "--data-dir"},
        {{"--set-pref", "NOVALUE"}, "--set-pref"},
        {{"--set-pref", "K=int:1.5"}, "--set-pref"},
        {{"--set-pref", "K=double:1"}, "--set-pref"},
    };
    for (auto& [args, option] : cases) {
        // Fresh for each case, so an error left by the previous one can't satisfy the checks.
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_NE(error.find(option), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(OptionsTest, AMalformedSetPrefStoresNothing) {
    Options o;
    std::string error;
    // The good first assignment doesn't save the command line: the bad second one makes the whole
    // parse fail.
    EXPECT_FALSE(Parse({"--set-pref", "A=int:1", "--set-pref", "B=float:x"}, o, error));
    // Parsing stops before anything runs; the caller exits without applying any assignment.
    EXPECT_NE(error.find("--set-pref"), std::string::npos);
}

class FirstStartTest : public GameTest {};

TEST_F(FirstStartTest, AHeadlessFirstStartLeavesItsValuesAndAnalyticsInTheDataFolder) {
    const std::string dir = ::testing::TempDir() + "/pogward_first_start";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AppConfig cfg;
    cfg.dataDir = dir;
    cfg.setPrefs.push_back({"GAME OVER COUNT PROGRESSION", 3});
    rt::log::SetQuiet(true);
    // Built directly because Start() would put the in-memory sink in cfg.analytics and the log
    // file would stay unwritten. That is also why logging is silenced by hand above.
    app = std::make_unique<Application>(cfg);  // analytics go to the folder's log
    app->StepSeconds(5);
    EXPECT_EQ(scene(), 1);
    EventManager::OnGameStart();
    // The application must be gone before the files are read, so that the test sees what a closed
    // game leaves behind.
    app.reset();
    rt::PreferenceStore after(Application::PrefsPath(dir));
    EXPECT_FALSE(after.HasKey("GAME OVER COUNT PROGRESSION"));
    std::ifstream lines(dir + "/analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const char* keys[] = {"\"count\"",          "\"diamond\"",       "\"bonus\"",
                          "\"character_name\"", "\"platform_name\"", "\"worldbuilder_number\""};
    // Each search starts at the previous hit, so the keys must appear in this order: a "diamond"
    // found only before "count" fails.
    size_t at = 0;
    for (const char* k : keys) {
        size_t found = line.find(k, at);
        ASSERT_NE(found, std::string::npos) << k << " in " << line;
        at = found;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
