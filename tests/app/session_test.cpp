#include "app/session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/challenge_selection.h"
#include "game_fixture.h"
#include "gameplay/run_result.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SessionTest : public GameTest {
  protected:
    // Plays `runs` autoplayed runs from a fresh install and returns the summary's text.
    std::string Play(AutoplayMode mode, uint64_t seed, int runs, ChallengeOptions challenge = {},
                     rt::StandInKitOptions kit = {}) {
        // One file per test: ctest runs the tests side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path file =
            fs::path(::testing::TempDir()) /
            ("pogward_summary_" + test + "_" + std::to_string(::getpid()) + ".json");
        fs::remove(file);
        RunOptions o;
        o.runs = runs;
        o.autoplay = mode;
        o.summaryFile = file.string();
        Session session(o);
        std::string error;
        EXPECT_TRUE(session.Prepare(error)) << error;
        fullGameScene = true;
        AppConfig cfg;
        cfg.seed = seed;
        cfg.kit = std::move(kit);
        if (challenge.index >= 0) cfg.setPrefs.push_back({"IS_RACE_MODE", 0});
        Start(cfg);
        ChallengeSelection::Install(app->world(), challenge);
        session.Attach(*app, seed);
        EXPECT_TRUE(app->StepUntil([&] { return session.Done(); }, 60 * 60 * 3));
        EXPECT_TRUE(session.Finish(*app, error)) << error;
        app.reset();
        return Read(file);
    }
};

TEST_F(SessionTest, TwoSessionsWithOneSeedWriteTheSameSummary) {
    const std::string first = Play(AutoplayMode::Random, 7, 2);
    ASSERT_NE(first.find("\"ending\""), std::string::npos) << first;
    EXPECT_EQ(Play(AutoplayMode::Random, 7, 2), first);
}

// Challenge 20 (100 points, classic) under the perfect autoplayer, twice: each run is judged
// by the rule alone, well past the flag of level 1 (platform 30), and only the first solve pays.
TEST_F(SessionTest, AChallengeSessionIsJudgedByItsRuleAndPaysItsRewardOnce) {
    static std::vector<RunResult> runs;
    runs.clear();
    auto hear = +[](const RunResult& r) { runs.push_back(r); };
    RunResults::onRunEnded.AddListener(hear);
    const std::string summary = Play(AutoplayMode::Perfect, 3, 2, {20, CHALLENGE_CAMERA::NORMAL});
    RunResults::onRunEnded.RemoveListener(hear);

    EXPECT_EQ(summary.find("level_passed"), std::string::npos) << summary;
    ASSERT_EQ(runs.size(), 2u) << summary;
    for (const RunResult& r : runs) {
        EXPECT_TRUE(r.ending == RunEnding::ChallengeSolved ||
                    r.ending == RunEnding::ChallengeFailed)
            << RunEndingName(r.ending);
        EXPECT_EQ(r.mode, "challenge");
        EXPECT_EQ(r.level, 20);
    }
    // The perfect player meets the target, far beyond where the level's road would end.
    EXPECT_EQ(runs[0].ending, RunEnding::ChallengeSolved);
    EXPECT_EQ(runs[1].ending, RunEnding::ChallengeSolved);
    EXPECT_GT(runs[0].bounces, 30);
    EXPECT_EQ(runs[0].diamondsGained, 20);
    EXPECT_EQ(runs[1].diamondsGained, 0);
    EXPECT_NE(summary.find("\"ChallengeLevel_GET_X_POINT_targetNumberOfPlatforms_100_CHALLENGE_"
                           "CAMERA_NORMAL_CHALLENGE_TYPE_GET_X_POINT_GAME_TYPE_CLASSIC\": 1"),
              std::string::npos)
        << summary;
}

// The random player falls, is offered the continue (its cohort and ads allow it), accepts it
// with one press and plays on: the run is reported continued, and so is the game over.
TEST_F(SessionTest, TheAutoplayerAcceptsTheContinueOfferOnce) {
    rt::StandInKitOptions kit;
    kit.cohort = "AB_TEST_CONTROLL";
    kit.ads = true;
    const std::string summary = Play(AutoplayMode::Random, 1, 1, {}, kit);
    EXPECT_NE(summary.find("\"continued\": true"), std::string::npos) << summary;
    int gameOvers = 0;
    for (const CapturedEvent& e : analytics.events) {
        if (e.name != "OnGameOver") continue;
        ++gameOvers;
        bool found = false;
        for (const auto& [key, value] : e.values)
            if (key == "continue") {
                found = true;
                EXPECT_EQ(value, rt::AnalyticsValue(true));
            }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(gameOvers, 1);
}

fs::path GameBinary() {
    // The tests live in <build>/tests; the game beside them in <build>.
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path().parent_path() / "pogward";
}

TEST(SessionInputTest, AMalformedScriptNamesItsLineAndExitsBeforeAnythingIsStored) {
    const fs::path dir = fs::path(::testing::TempDir()) / "pogward_bad_input";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "touches.txt";
    std::ofstream(script) << "0.5 down 0 270 600\n1.0 sideways 0 300 600\n";

    RunOptions o;
    o.inputFile = script.string();
    Session session(o);
    std::string error;
    EXPECT_FALSE(session.Prepare(error));
    EXPECT_NE(error.find(script.string() + ":2"), std::string::npos) << error;

    const fs::path game = GameBinary();
    if (!fs::exists(game)) GTEST_SKIP() << "no game binary at " << game;
    const fs::path data = dir / "data";
    const std::string cmd = game.string() + " --headless --runs 1 --data-dir " + data.string() +
                            " --input " + script.string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(Read(dir / "err.txt").find("touches.txt:2"), std::string::npos);
    EXPECT_FALSE(fs::exists(data));  // not even the data folder was made
    fs::remove_all(dir);
}

}  // namespace
