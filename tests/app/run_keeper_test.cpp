#include "app/run_keeper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/version.h"
#include "gameplay/run_result.h"

namespace {

namespace fs = std::filesystem;

class RunKeeperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = fs::path(::testing::TempDir()) /
                  ("pogward_keeper_" + test + "_" + std::to_string(::getpid())) / "replays";
        fs::remove_all(folder_.parent_path());
        session_.game = Version();
    }
    void TearDown() override { fs::remove_all(folder_.parent_path()); }

    static void End(const char* mode, int level, int score) {
        RunResult r;
        r.mode = mode;
        r.level = level;
        r.score = score;
        RunResults::onRunEnded.Invoke(r);
    }
    std::optional<ReplayWatch> Watched(const std::string& path) {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        Replay r;
        std::string error;
        if (DecodeReplay(text, r, error) != ReplayProblem::None) return std::nullopt;
        return r.watch;
    }
    std::string Best(const char* mode, int level) {
        return RunKeeper::BestPath(folder_.string(), mode, level);
    }

    fs::path folder_;
    Replay session_;
};

TEST_F(RunKeeperTest, KeepsTheLastRunAndEachLevelsBest) {
    {
        RunKeeper keeper(folder_.string(), session_);
        End("endless", 1, 50);
        End("endless", 1, 30);  // worse: the best stays
        End("race", 1, 10);
        End("challenge", 4, 99);  // only last.replay
        EXPECT_EQ(keeper.error(), "");
    }
    auto last = Watched(RunKeeper::LastPath(folder_.string()));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->run, 3);
    EXPECT_EQ(last->mode, "challenge");
    auto best = Watched(Best("endless", 1));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->score, 50);
    EXPECT_EQ(best->run, 0);
    EXPECT_TRUE(Watched(Best("race", 1)));
    EXPECT_FALSE(fs::exists(Best("challenge", 4)));

    // A later session knows the kept best from the files.
    RunKeeper again(folder_.string(), session_);
    EXPECT_EQ(again.BestScore("endless", 1), 50);
    End("endless", 1, 40);
    EXPECT_EQ(Watched(Best("endless", 1))->score, 50);
    End("endless", 1, 60);
    EXPECT_EQ(Watched(Best("endless", 1))->score, 60);
}

TEST_F(RunKeeperTest, PastTheCapTheLowestLevelsGo) {
    RunKeeper keeper(folder_.string(), session_);
    for (int level = 1; level <= RunKeeper::kMaxLevels + 2; ++level) End("endless", level, 5);
    End("race", 1, 5);  // another mode's files do not count
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder_))
        files += e.path().filename().string().rfind("best-endless-", 0) == 0;
    EXPECT_EQ(files, RunKeeper::kMaxLevels);
    EXPECT_FALSE(fs::exists(Best("endless", 1)));
    EXPECT_FALSE(fs::exists(Best("endless", 2)));
    EXPECT_TRUE(fs::exists(Best("endless", 3)));
    EXPECT_TRUE(fs::exists(Best("race", 1)));
}

TEST_F(RunKeeperTest, AnUnreadableBestIsReplacedByTheNextRun) {
    fs::create_directories(folder_);
    std::ofstream(Best("endless", 2)) << "garbage";
    RunKeeper keeper(folder_.string(), session_);
    EXPECT_EQ(keeper.BestScore("endless", 2), -1);
    End("endless", 2, 0);
    auto best = Watched(Best("endless", 2));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->score, 0);
}

TEST_F(RunKeeperTest, AFolderThatCannotBeMadeIsReportedNotFatal) {
    fs::create_directories(folder_.parent_path());
    std::ofstream(folder_.string()) << "a file where the folder goes";
    RunKeeper keeper(folder_.string(), session_);
    End("endless", 1, 5);
    EXPECT_NE(keeper.error(), "");
}

}  // namespace
