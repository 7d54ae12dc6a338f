#include "platform/services/log.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/storage/temp_dir.h"

namespace {

TEST(Log, FileGetsEveryLevelWithTimeAndLevelAndAppends) {
    testutil::TempDir dir;
    std::string path = dir / "pogward.log";
    rt::log::SetQuiet(true);
    testutil::Spit(path, "earlier session\n");
    rt::log::OpenFile(path);
    rt::log::SetMinLevel(rt::LogLevel::Error);  // stderr only; the file takes all
    rt::log::Debug("d");
    rt::log::Info("i");
    rt::log::Warning("w");
    rt::log::Error("e");
    // Line-buffered: readable before the file is closed.
    std::string text = testutil::Slurp(path);
    rt::log::CloseFile();
    rt::log::SetMinLevel(rt::LogLevel::Info);
    std::regex line(R"(\[ *\d+\.\d{3}\] (DEBUG|INFO |WARN |ERROR) [diwe]\n)");
    auto it = std::sregex_iterator(text.begin(), text.end(), line);
    EXPECT_EQ(std::distance(it, std::sregex_iterator()), 4) << text;
    EXPECT_EQ(text.rfind("earlier session\n", 0), 0u);
}

TEST(Log, WritingWithoutAFileIsHarmless) {
    rt::log::SetQuiet(true);
    rt::log::CloseFile();
    rt::log::Error("nowhere to go");
    rt::log::OpenFile("/nonexistent-folder/x.log");
    rt::log::Info("still fine");
    rt::log::CloseFile();
}

}  // namespace
