/*
 * Checks the lock that keeps two holders out of one data folder. Acquire either takes the folder
 * and writes the process id to a file named lock, or fails, and busy() then tells whether another
 * holder was the reason.
 */
#include "platform/storage/data_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
