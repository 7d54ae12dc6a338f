#include "platform/storage/data_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/storage/temp_dir.h"

namespace {

// A second holder is refused and told who has the folder; once the first lets go, the folder
// is free again.
TEST(DataDirLock, OneHolderAtATimeAndTheSecondIsToldWho) {
    testutil::TempDir dir;
    std::string error;
    // Held by pointer so that the test can let go of the lock by destroying its owner.
    auto first = std::make_unique<rt::DataDirLock>();
    ASSERT_TRUE(first->Acquire(dir.path(), &error)) << error;
    EXPECT_EQ(testutil::Slurp(dir / "lock"), std::to_string(getpid()) + "\n");

    // Both locks live in this process, so the refusal must work between two objects too, and the
    // holder reported is our own pid.
    rt::DataDirLock second;
    EXPECT_FALSE(second.Acquire(dir.path(), &error));
    EXPECT_TRUE(second.busy());
    EXPECT_EQ(second.holder(), long(getpid()));
    EXPECT_EQ(error, "the data folder " + dir.path() + " is in use by process " +
                         std::to_string(getpid()));

    first.reset();
    EXPECT_TRUE(second.Acquire(dir.path(), &error)) << error;
    // A successful Acquire also clears the busy state left by the refused one.
    EXPECT_FALSE(second.busy());
}

TEST(DataDirLock, AFolderThatIsNotThereIsAnErrorNotABusyFolder) {
    testutil::TempDir dir;
    rt::DataDirLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire(dir / "missing", &error));
    EXPECT_FALSE(lock.busy());
    EXPECT_NE(error.find("cannot lock the data folder"), std::string::npos) << error;
}

// A lock file that is not a plain file of our own excludes no one: refused, and not mistaken
// for a busy folder. A link's target is never touched.
TEST(DataDirLock, ALinkFifoOrFolderAtTheLockIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"link", "it is a symbolic link"},
        {"fifo", "not a regular file (a FIFO)"},
        {"folder", "it is a folder"},
    };
    for (const auto& [kind, reason] : cases) {
        SCOPED_TRACE(kind);
        testutil::TempDir dir, elsewhere;
        const std::string outside = elsewhere / "target";
        testutil::Spit(outside, "theirs\n");
        std::unique_ptr<testutil::Fifo> fifo;
        if (kind == "link") std::filesystem::create_symlink(outside, dir / "lock");
        if (kind == "fifo") fifo = std::make_unique<testutil::Fifo>(dir / "lock");
        if (kind == "folder") std::filesystem::create_directory(dir / "lock");

        rt::DataDirLock lock;
        std::string error;
        EXPECT_FALSE(lock.Acquire(dir.path(), &error));
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(lock.busy());
        EXPECT_EQ(error, "cannot lock the data folder " + dir.path() + ": " + (dir / "lock") +
                             ": " + reason);
        EXPECT_EQ(testutil::Slurp(outside), "theirs\n");
        if (fifo) {
            EXPECT_EQ(fifo->Drain(), "");
        }
    }
}

}  // namespace
