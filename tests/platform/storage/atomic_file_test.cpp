/*
 * Checks that a file is replaced as a whole or not at all, and that reading tells a missing file
 * from one that cannot be read. Each write test ends by looking at both the target and the number
 * of entries in its folder, since a forgotten temporary file would show up as an extra one.
 */
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/storage/temp_dir.h"

namespace {

using testutil::Slurp;
using testutil::Spit;

// Counts direct entries only, so a subfolder is one entry whatever it holds.
size_t FilesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporaryFile) {
    testutil::TempDir dir;
    std::string path = dir / "f";
    std::string error;
    ASSERT_TRUE(rt::WriteFileAtomically(path, "one", &error)) << error;
    ASSERT_TRUE(rt::WriteFileAtomically(path, "two", &error)) << error;
    EXPECT_EQ(Slurp(path), "two");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(AtomicFile, TargetThatIsAFolderFailsCleanly) {
    testutil::TempDir dir;
    std::string path = dir / "f";
    std::filesystem::create_directory(path);
    // With a file inside, the folder cannot be replaced by a rename, and the file shows afterwards
    // that nothing was removed.
    Spit(path + "/inside", "kept");
    std::string error;
    EXPECT_FALSE(rt::WriteFileAtomically(path, "new", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(Slurp(path + "/inside"), "kept");
    EXPECT_EQ(FilesIn(dir.path()), 1u);  // the temporary file is gone again
}

// A full disk, provoked even as root: the file size limit makes write() fail part-way.
TEST(AtomicFile, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    testutil::TempDir dir;
    std::string path = dir / "f";
    Spit(path, "old contents");
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, write() returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again. The 4096 bytes written below are far over 64.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool ok = rt::WriteFileAtomically(path, std::string(4096, 'x'), &error);
    // Limit and handler are put back before any check, as the limit holds for every file this
    // process writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Slurp(path), "old contents");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
    testutil::TempDir dir;
    std::string error;
    EXPECT_FALSE(rt::ReadWholeFile(dir / "none", &error));
    // False with an empty error means the file is not there; a real failure, like the folder
    // below, fills the error in.
    EXPECT_EQ(error, "");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(rt::ReadWholeFile(dir / "folder", &error));
    EXPECT_NE(error, "");
}

}  // namespace
