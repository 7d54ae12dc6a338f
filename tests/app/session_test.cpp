#include "app/session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_fixture.h"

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
    std::string Play(AutoplayMode mode, uint64_t seed, int runs) {
        const fs::path file = fs::path(::testing::TempDir()) / "pogward_session_summary.json";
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
        Start(cfg);
        session.Attach(*app, seed);
        EXPECT_TRUE(app->StepUntil([&] { return session.Done(); }, 60 * 60 * 3));
        EXPECT_TRUE(session.Finish(*app));
        app.reset();
        return Read(file);
    }
};

TEST_F(SessionTest, TwoSessionsWithOneSeedWriteTheSameSummary) {
    const std::string first = Play(AutoplayMode::Random, 7, 2);
    ASSERT_NE(first.find("\"ending\""), std::string::npos) << first;
    EXPECT_EQ(Play(AutoplayMode::Random, 7, 2), first);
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
