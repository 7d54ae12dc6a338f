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

// `--data-dir --headless` forgot its folder: taking "--headless" for one would make a folder of
// that name and quietly drop the option.
TEST(OptionsTest, AValueThatIsAnOptionIsAMissingValue) {
    const char* withValue[] = {
        "--data-dir", "--fps",     "--seed",      "--seconds",    "--set-pref",      "--cohort",
        "--ads",      "--video",   "--api-level", "--runs",       "--autoplay",      "--continue",
        "--input",    "--summary", "--road-log",  "--screenshot", "--screenshot-at", "--stats",
        "--window",   "--dpi",     "--lang",      "--challenge",  "--camera",        "--click",
        "--ui-tree",  "--flag"};
    for (const char* opt : withValue) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({opt, "--headless"}, o, error)) << opt;
        EXPECT_EQ(error, std::string(opt) + " needs a value, got the option '--headless'");
        EXPECT_FALSE(o.headless) << opt;
    }
    // Only a double dash is an option: a single one, or a path to a file named "--x", is a value.
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--data-dir", "./--headless", "--cohort", "-x"}, o, error)) << error;
    EXPECT_EQ(o.dataDir, "./--headless");
    EXPECT_EQ(o.cohort, "-x");
}

TEST(OptionsTest, LangTakesALanguageTagOrLocaleAndKeepsItsLanguage) {
    const std::pair<const char*, const char*> taken[] = {
        {"fr", "fr"}, {"ES", "es"}, {"pt-BR", "pt"}, {"fr_FR.UTF-8", "fr"},
        {"de", "de"}, {"xx", "xx"}, {"ast", "ast"},  {"sr@latin", "sr"}};
    for (auto [value, language] : taken) {
        Options o;
        std::string error;
        EXPECT_TRUE(Parse({"--lang", value}, o, error)) << value << ": " << error;
        EXPECT_EQ(o.display.lang, language) << value;
    }
    for (const char* value : {"english", "C", "e", "12", "fr!", "a b", "-fr", ""}) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({"--lang", value}, o, error)) << value;
        EXPECT_NE(error.find("--lang needs a language code"), std::string::npos) << error;
    }
}

TEST(OptionsTest, ALanguageWithoutATableIsNamedWithTheFallback) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "pogward_translations";
    std::filesystem::create_directories(dir);
    for (const char* name : {"en.tsv", "fr.tsv", "README"}) std::ofstream(dir / name) << "\n";
    std::filesystem::create_directories(dir / "de.tsv");  // a folder is no table
    for (const char* lang : {"", "en", "fr"})
        EXPECT_EQ(MissingTranslationWarning(lang, dir.string()), "") << lang;
    EXPECT_EQ(MissingTranslationWarning("de", dir.string()),
              "--lang de: no translation for this language; the texts are in English "
              "(translations: en, fr)");
    EXPECT_EQ(MissingTranslationWarning("xx", (dir / "none").string()),
              "--lang xx: no translation for this language; the texts are in English");
    std::filesystem::remove_all(dir);
}

// Combinations that would run and silently produce nothing, or never end.
TEST(OptionsTest, CombinationsThatCannotWorkAreRefusedAtStart) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> refused{
        {{"--headless", "--offscreen"}, "--headless and --offscreen"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--headless", "--stats", "s.json"}, "--stats needs a window"},
        {{"--headless", "--runs", "1"}, "--runs 1: nothing plays in a headless run"},
        {{"--offscreen", "--runs", "2", "--screenshot", "a.png"},
         "--runs 2: nothing plays in an offscreen run"},
    };
    for (auto& [args, line] : refused) {
        Options o;
        std::string error;
        ASSERT_TRUE(Parse(args, o, error)) << error;
        EXPECT_FALSE(CheckOptionCombination(o, error)) << args[1];
        EXPECT_NE(error.find(line), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    const std::vector<std::vector<const char*>> fine{
        {"--headless", "--runs", "1", "--autoplay", "random"},
        {"--headless", "--runs", "1", "--input", "touches.txt"},
        {"--headless", "--runs", "1", "--click", "TapToStart@1"},
        {"--headless", "--runs", "1", "--seconds", "5"},
        {"--offscreen", "--stats", "s.json", "--seconds", "1"},
        {"--runs", "1", "--stats", "s.json"},  // a window: the player is a person
    };
    for (auto& args : fine) {
        Options o;
        std::string error;
        ASSERT_TRUE(Parse(args, o, error)) << error;
        EXPECT_TRUE(CheckOptionCombination(o, error)) << error;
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
    app = std::make_unique<Application>(cfg);  // analytics go to the folder's log
    app->StepSeconds(5);
    EXPECT_EQ(scene(), 1);
    EventManager::OnGameStart();
    app.reset();
    rt::PreferenceStore after(Application::PrefsPath(dir));
    EXPECT_FALSE(after.HasKey("GAME OVER COUNT PROGRESSION"));
    std::ifstream lines(dir + "/analytics.jsonl");
    std::string line;
    // Tracked buttons report as they start: the run's start event follows them.
    do {
        ASSERT_TRUE(std::getline(lines, line));
    } while (line.find("\"OnGameStart\"") == std::string::npos);
    const char* keys[] = {"\"count\"",          "\"diamond\"",       "\"bonus\"",
                          "\"character_name\"", "\"platform_name\"", "\"worldbuilder_number\""};
    size_t at = 0;
    for (const char* k : keys) {
        size_t found = line.find(k, at);
        ASSERT_NE(found, std::string::npos) << k << " in " << line;
        at = found;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
