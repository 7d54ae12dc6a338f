#include "platform/services/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "platform/storage/temp_dir.h"

namespace {

TEST(Log, FileGetsInfoAndAboveWithTimeAndLevelAndAppends) {
    testutil::TempDir dir;
    std::string path = dir / "pogward.log";
    rt::log::SetQuiet(true);
    testutil::Spit(path, "earlier session\n");
    rt::log::OpenFile(path);
    rt::log::SetMinLevel(rt::LogLevel::Error);  // stderr only
    rt::log::Debug("d");                        // debug lines stay out of the file
    rt::log::Info("i");
    rt::log::Warning("w");
    rt::log::Error("e");
    // Line-buffered: readable before the file is closed.
    std::string text = testutil::Slurp(path);
    rt::log::CloseFile();
    rt::log::SetMinLevel(rt::LogLevel::Info);
    std::regex line(R"(\[ *\d+\.\d{3}\] (INFO |WARN |ERROR) [iwe]\n)");
    auto it = std::sregex_iterator(text.begin(), text.end(), line);
    EXPECT_EQ(std::distance(it, std::sregex_iterator()), 3) << text;
    EXPECT_EQ(text.find("DEBUG"), std::string::npos);
    EXPECT_EQ(text.rfind("earlier session\n", 0), 0u);
}

// Past its cap the log moves to .1 (one previous file kept) and starts again, so a long
// session holds at most about twice the cap.
TEST(Log, TheFileRotatesAtItsCapKeepingOnePreviousFile) {
    testutil::TempDir dir;
    std::string path = dir / "pogward.log";
    rt::log::SetQuiet(true);
    rt::log::SetFileCap(1000);
    rt::log::OpenFile(path);
    for (int i = 0; i < 200; ++i) rt::log::Info("line " + std::to_string(i));
    rt::log::CloseFile();
    rt::log::SetFileCap(rt::log::kDefaultFileCap);
    const std::string now = testutil::Slurp(path), before = testutil::Slurp(path + ".1");
    EXPECT_LE(now.size(), 1000u + 64);
    EXPECT_GT(before.size(), 1000u);
    EXPECT_LE(before.size(), 1000u + 64);
    EXPECT_NE(now.find("line 199\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

// Lines without a file go nowhere (and are not held back for a later file); a file that
// cannot be opened says so and leaves the log without one.
TEST(Log, WritingWithoutAFileIsHarmless) {
    testutil::TempDir dir;
    rt::log::SetQuiet(true);
    rt::log::CloseFile();
    rt::log::Error("nowhere to go");
    EXPECT_FALSE(rt::log::OpenFile("/nonexistent-folder/x.log"));
    rt::log::Info("still fine");
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder"));
    const std::string path = dir / "pogward.log";
    ASSERT_TRUE(rt::log::OpenFile(path));
    rt::log::Info("now written");
    const std::string text = testutil::Slurp(path);
    rt::log::CloseFile();
    EXPECT_NE(text.find("now written"), std::string::npos);
    EXPECT_EQ(text.find("nowhere to go"), std::string::npos);
    EXPECT_EQ(text.find("still fine"), std::string::npos);
}

// Whatever stands at the log's path, the game neither hangs on it nor writes through it: a
// link would put the log outside the data folder, a FIFO would block the open.
TEST(Log, ALinkFifoOrFolderAtThePathTurnsTheFileLogOff) {
    rt::log::SetQuiet(true);
    for (const std::string kind : {"link", "fifo", "folder"}) {
        SCOPED_TRACE(kind);
        testutil::TempDir dir, elsewhere;
        const std::string path = dir / "pogward.log", outside = elsewhere / "target";
        testutil::Spit(outside, "theirs\n");
        std::unique_ptr<testutil::Fifo> fifo;
        if (kind == "link") std::filesystem::create_symlink(outside, path);
        if (kind == "fifo") fifo = std::make_unique<testutil::Fifo>(path);
        if (kind == "folder") std::filesystem::create_directory(path);

        EXPECT_FALSE(rt::log::OpenFile(path));
        rt::log::Info("a line");
        rt::log::CloseFile();
        EXPECT_EQ(testutil::Slurp(outside), "theirs\n");
        if (fifo) {
            EXPECT_EQ(fifo->Drain(), "");
        }
    }
}

}  // namespace
