// The store survives a crash at any moment of a save: a child process saves and is killed
// (SIGKILL, as kill -9) at every step of a save and at random points of a stream of saves;
// after each kill the store loads with the old or the new contents, no temporaries are left
// after the next start, and no counter goes backwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/storage/atomic_file.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace {

// The child's plan: die at step `g_dieAt` (counted over all saves), or fail it with `g_failWith`.
long g_dieAt = -1;
long g_steps = 0;
rt::FileStep g_failStep = rt::FileStep::Create;
int g_failWith = 0;

int Hook(rt::FileStep step) {
    if (g_steps++ == g_dieAt) raise(SIGKILL);
    if (g_dieAt >= 0 && g_steps > g_dieAt + 1000) _exit(3);  // never loop for ever
    return g_failWith && step == g_failStep ? g_failWith : 0;
}

// A run's worth of writes: the counter, a balance and some padding so the file is not tiny.
void PlayOneSave(rt::PreferenceStore& s, int n) {
    s.SetInt("numberOfPlay", n);
    s.SetInt("_DIAMOND", n * 3);
    s.SetString("padding", std::string(size_t(200 + n % 50), char('a' + n % 26)));
}

int Counter(const std::string& path) {
    rt::PreferenceStore s(path);
    EXPECT_EQ(s.loadError(), "") << "the store must always load";
    EXPECT_EQ(s.quarantinedAs(), "");
    const int n = s.GetInt("numberOfPlay", 0);
    // The store is one save: every value belongs to the same n.
    if (n > 0) {
        EXPECT_EQ(s.GetInt("_DIAMOND"), n * 3);
        EXPECT_EQ(s.GetString("padding").size(), size_t(200 + n % 50));
    }
    return n;
}

int Temporaries(const std::string& folder) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

// Runs `body` in a child process; returns true when the child was killed by SIGKILL, false when
// it exited on its own.
template <class F>
bool InChild(F body) {
    const pid_t pid = fork();
    if (pid == 0) {
        g_steps = 0;
        rt::SetFileStepHook(&Hook);
        body();
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class CrashSafetyTest : public ::testing::Test {
  protected:
    testutil::TempDir dir;
    testutil::LogCapture logs{dir};
    std::string path = dir / "prefs";
};

// Killed before each step of one save, and with each step failing: old or new, never less.
TEST_F(CrashSafetyTest, AKillOrAFailureAtEveryStepOfASaveLeavesOldOrNew) {
    {
        rt::PreferenceStore s(path);
        PlayOneSave(s, 1);
        ASSERT_TRUE(s.Save());
    }
    // Create, Write, Flush, Close, Rename, SyncFolder: one step each for a small file.
    for (long step = 0; step <= 6; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const int before = Counter(path);
        InChild([&] {
            g_dieAt = step;
            rt::PreferenceStore s(path);
            PlayOneSave(s, before + 1);
            s.Save();
        });
        const int after = Counter(path);
        EXPECT_TRUE(after == before || after == before + 1) << before << " then " << after;
        EXPECT_EQ(Temporaries(dir.path()), 0);
    }
    const rt::FileStep steps[] = {rt::FileStep::Create, rt::FileStep::Write, rt::FileStep::Flush,
                                  rt::FileStep::Close, rt::FileStep::Rename};
    for (rt::FileStep step : steps) {
        SCOPED_TRACE("step " + std::to_string(int(step)) + " fails");
        const int before = Counter(path);
        rt::PreferenceStore s(path);
        g_failStep = step;
        g_failWith = EIO;
        g_steps = 0;
        rt::SetFileStepHook(&Hook);
        PlayOneSave(s, before + 1);
        EXPECT_FALSE(s.Save());
        rt::SetFileStepHook(nullptr);
        g_failWith = 0;
        EXPECT_EQ(Counter(path), before);
        EXPECT_EQ(Temporaries(dir.path()), 0);  // a failed save cleans up after itself
    }
}

// A stream of saves killed at random points (about four saves' worth of steps), 200 times.
TEST_F(CrashSafetyTest, KillsAtRandomPointsOfSavingPlayNeverLoseOrCorruptTheStore) {
    std::mt19937 random(20261224);
    int last = 0, killed = 0;
    for (int i = 0; i < 200; ++i) {
        const long at = std::uniform_int_distribution<long>(0, 24)(random);
        killed += InChild([&] {
            g_dieAt = at;
            rt::PreferenceStore s(path);
            for (int n = s.GetInt("numberOfPlay", 0) + 1;; ++n) {
                PlayOneSave(s, n);
                s.Save();
            }
        });
        const int now = Counter(path);
        ASSERT_GE(now, last) << "a counter went backwards after kill " << i;
        EXPECT_EQ(Temporaries(dir.path()), 0) << "after kill " << i;
        last = now;
    }
    EXPECT_EQ(killed, 200);
    EXPECT_GT(last, 100);  // the saves did go on between the kills
}

}  // namespace
