#include "scenes/store_notice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/game_fixture.h"
#include "core/saved_state.h"
#include "platform/storage/atomic_file.h"
#include "platform/ui/text.h"

namespace {

namespace fs = std::filesystem;

// Only the write step fails; 0 lets the other steps go ahead. ENOSPC is where the notice's "No
// space left on device" comes from.
int DiskFull(rt::FileStep step) {
    return step == rt::FileStep::Write ? ENOSPC : 0;
}

class StoreNoticeTest : public GameTest {
  protected:
    // Naming the folder after the test keeps tests apart, and emptying it first drops what an
    // aborted run left: an old prefs file would change what the game loads.
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("pogward_notice_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // The hook is global, so it is cleared even when a test stopped at a failed assertion. The
    // folder goes last, after the game that uses it has been torn down.
    void TearDown() override {
        rt::SetFileStepHook(nullptr);
        GameTest::TearDown();
        fs::remove_all(dir);
    }
    void StartIn(std::string noSaveReason = "") {
        AppConfig cfg;
        cfg.dataDir = dir.string();
        cfg.noSaveReason = std::move(noSaveReason);
        StartToGameScene(cfg);
        app->Step();
    }
    // The notice's label, or null while it is hidden.
    rt::Text* Shown() {
        rt::SceneObject* o = world().FindObject("StoreNotice");
        return o && o->activeInHierarchy() ? o->GetComponent<rt::Text>() : nullptr;
    }
    fs::path dir;
};

TEST_F(StoreNoticeTest, SilentWhileAllIsWell) {
    StartIn();
    Prefs::SetInt("_DIAMOND", 3);
    Prefs::Save();
    app->Step();
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(StoreNoticeTest, AFailedSaveIsShownWithItsReasonUntilASaveSucceeds) {
    StartIn();
    rt::SetFileStepHook(&DiskFull);
    Prefs::SetInt("_DIAMOND", 3);
    Prefs::Save();
    app->Step();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->text, "Progress could not be saved: No space left on device");
    rt::SetFileStepHook(nullptr);
    Prefs::Save();  // the next save point tries again
    app->Step();
    EXPECT_EQ(Shown(), nullptr);
}

// A window on a folder another game holds plays without saving, and says so from the start.
TEST_F(StoreNoticeTest, PlayingWithoutSavingIsToldBeforeAnySave) {
    StartIn("the data folder is in use by process 7; progress is not saved");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->text,
              "Progress will not be saved: the data folder is in use by process 7; "
              "progress is not saved");
    Prefs::SetInt("_DIAMOND", 3);
    Prefs::Save();
    EXPECT_FALSE(fs::exists(dir / "prefs"));
}

// Told once, on the first title screen; the scene's next load is quiet again.
TEST_F(StoreNoticeTest, AnUnreadableStoreIsToldOnceWithWhereItWasKept) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts and reads it.
    std::ofstream(dir / "prefs") << "pogward-prefs\t1\ni\tENDLESS_LEVEL\t24\nend\t1\t00000000\n";
    StartIn();
    ASSERT_NE(Shown(), nullptr);
    const std::string kept = (dir / "prefs.corrupt-1").string();
    EXPECT_EQ(Shown()->text,
              "Saved progress could not be read;\nthe damaged file was kept as " + kept);
    EXPECT_TRUE(fs::exists(kept));
    world().scenes().LoadScene(1);
    app->StepSeconds(1);
    // The component is there after the reload, so the null below means a hidden notice and not a
    // missing one.
    EXPECT_NE(world().FindObjectOfType<StoreNotice>(), nullptr);
    EXPECT_EQ(Shown(), nullptr);
}

// Where the folder is out of the player's reach (a web page), no path: what was kept is told.
TEST_F(StoreNoticeTest, AnUnreachableFolderIsNotNamed) {
    struct Reset {
        ~Reset() { StoreNotice::showPaths = true; }
    } reset;
    StoreNotice::showPaths = false;
    std::ofstream(dir / "prefs") << "pogward-prefs\t1\ni\tENDLESS_LEVEL\t24\nend\t1\t00000000\n";
    StartIn();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->text, "Saved progress could not be read;\na copy of it was kept");
    EXPECT_TRUE(fs::exists(dir / "prefs.corrupt-1"));
}

}  // namespace
