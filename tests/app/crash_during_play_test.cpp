// Real play killed at random moments of its saves: a child plays autoplayed runs on a data
// folder and dies (SIGKILL) at a random step of a store write; the next start always reads the
// store, without leftovers, and the games played never go backwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "app/application.h"
#include "app/session.h"
#include "platform/services/log.h"
#include "platform/services/notifications.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preference_store.h"
#include "scenes/game_scene.h"

namespace {

namespace fs = std::filesystem;

long g_dieAt = -1, g_steps = 0;
int DieAtStep(rt::FileStep) {
    if (g_steps++ == g_dieAt) raise(SIGKILL);
    return 0;
}

TEST(CrashDuringPlay, KilledWhileSavingPlayTheStoreStaysWholeAndCountsOn) {
    const fs::path dir = fs::path(::testing::TempDir()) / "pogward_crash_during_play";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 random(7);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        const long at = std::uniform_int_distribution<long>(6, 40)(random);
        const pid_t pid = fork();
        if (pid == 0) {
            rt::log::SetQuiet(true);
            g_dieAt = at;
            rt::SetFileStepHook(&DieAtStep);
            RunOptions o;
            o.autoplay = AutoplayMode::Random;
            o.continueChoice = ContinueChoice::Decline;
            Session session(o);
            AppConfig cfg;
            cfg.dataDir = dir.string();
            cfg.seed = uint64_t(i + 1);
            Application app(cfg);
            session.Attach(app, cfg.seed);
            for (int frame = 0; frame < 60 * 600; ++frame) app.Step();
            _exit(3);  // never reached the planned step
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        // The next start opens the store and the reminder file, each sweeping its leftovers.
        rt::PreferenceStore store((dir / "prefs").string());
        rt::DesktopNotifications reminders((dir / "notifications.json").string());
        EXPECT_EQ(store.loadError(), "") << "after kill " << i;
        const int now = store.GetInt("numberOfPlay", 0);
        EXPECT_GE(now, played) << "after kill " << i;
        played = now;
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
                << e.path() << " after kill " << i;
    }
    EXPECT_GT(played, 0);  // some runs were played and saved between the kills
    fs::remove_all(dir);
}

}  // namespace
