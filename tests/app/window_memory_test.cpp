#include "app/window_memory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/services/log.h"

namespace {

class WindowMemoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::log::SetQuiet(true);
        dir =
            std::filesystem::temp_directory_path() /
            ("pogward-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& text) { std::ofstream(WindowMemoryFile::Path(dir)) << text; }
    std::filesystem::path dir;
};

TEST_F(WindowMemoryTest, RoundTripsSizeAndFullScreen) {
    EXPECT_FALSE(WindowMemoryFile::Load(dir)) << "nothing remembered on a fresh install";
    ASSERT_TRUE(WindowMemoryFile::Save(dir, {1280, 720, true}));
    auto m = WindowMemoryFile::Load(dir);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->width, 1280);
    EXPECT_EQ(m->height, 720);
    EXPECT_TRUE(m->fullscreen);
}

TEST_F(WindowMemoryTest, AFileThatDoesNotReadIsIgnored) {
    for (const char* bad : {"", "garbage", "0x0 windowed", "800x600 maximised",
                            "99999999x5 windowed", "800x600", "-800x600 windowed"}) {
        EXPECT_FALSE(WindowMemoryFile::Parse(bad)) << bad;
        Write(bad);
        EXPECT_FALSE(WindowMemoryFile::Load(dir)) << bad;
    }
    Write("800x600 windowed\n");
    auto m = WindowMemoryFile::Load(dir);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->width, 800);
    EXPECT_FALSE(m->fullscreen);
}

// A save killed between its temporary and the rename leaves window.tmp-<pid>-<random>: those
// of dead processes go at start; a live game's, and other names, stay.
TEST_F(WindowMemoryTest, TemporariesOfKilledSavesAreSwept) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string base = WindowMemoryFile::Path(dir);
    const std::string stale = base + ".tmp-" + std::to_string(dead) + "-AbC123";
    const std::string live = base + ".tmp-1-AbC123";  // init never goes away
    const std::string other = base + ".tmp-notes";
    for (const std::string& f : {stale, live, other}) std::ofstream(f) << "540x960 windowed\n";
    EXPECT_EQ(WindowMemoryFile::RemoveStaleTemporaries(dir), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));
}

}  // namespace
