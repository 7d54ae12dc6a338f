#include "platform/storage/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/temp_dir.h"

namespace {

// A FIFO named on the command line would hold the game in its open until someone reads it:
// refused before the run and at the open, even when a reader is there, and nothing sent in.
TEST(OutputFile, AFifoIsRefusedBeforeTheRunAndAtTheOpen) {
    testutil::TempDir dir;
    const std::string path = dir / "summary.json";
    testutil::Fifo fifo(path);
    const std::string want = "cannot write " + path + ": not a regular file (a FIFO)";
    std::string error;
    EXPECT_FALSE(rt::CheckOutputPath(path, &error));
    EXPECT_EQ(error, want);
    error.clear();
    EXPECT_FALSE(rt::WriteOutputFile(path, "{}", &error));
    EXPECT_EQ(error, want);
    EXPECT_EQ(fifo.Drain(), "");
}

// Our own standard output stays writable by name when it is a pipe (`--summary /dev/stdout |
// jq`); so do devices.
TEST(OutputFile, OwnStdoutThroughAPipeAndDevicesAreWritten) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::fflush(stdout);
    const int savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    std::string error;
    const bool checked = rt::CheckOutputPath("/dev/stdout", &error);
    const bool written = rt::WriteOutputFile("/dev/stdout", "through the pipe", &error);
    ::dup2(savedStdout, STDOUT_FILENO);
    ::close(savedStdout);
    ::close(pipeEnds[1]);
    char buf[64] = {};
    const ssize_t n = ::read(pipeEnds[0], buf, sizeof buf - 1);
    ::close(pipeEnds[0]);
    EXPECT_TRUE(checked) << error;
    EXPECT_TRUE(written) << error;
    EXPECT_EQ(std::string(buf, n > 0 ? size_t(n) : 0), "through the pipe");

    EXPECT_TRUE(rt::CheckOutputPath("/dev/null", &error)) << error;
    EXPECT_TRUE(rt::WriteOutputFile("/dev/null", "x", &error)) << error;
}

}  // namespace
