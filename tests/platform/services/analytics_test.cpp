#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>

#include "app/json_reader.h"
#include "platform/storage/temp_dir.h"

namespace {

using testjson::Json;
using testjson::Parser;

// Returns the text between line ends. Anything after the last newline is not returned but fails
// the test, which catches a half-written line; empty text gives no lines and passes.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t p = 0;
    for (size_t nl; (nl = text.find('\n', p)) != std::string::npos; p = nl + 1)
        out.push_back(text.substr(p, nl - p));
    EXPECT_EQ(p, text.size()) << "last line not ended";
    return out;
}

TEST(JsonlAnalytics, EachEventIsOneJsonLineWithTypedValuesInOrder) {
    testutil::TempDir dir;
    std::string path = dir / "analytics.jsonl";
    double now = 1.25;
    {
        // The clock is captured by reference, so changing now changes the next event's time. The
        // block ends the sink's life before the file is read.
        rt::JsonlAnalyticsSink sink(path, [&] { return now; });
        sink.CustomEvent(
            "game_over",
            {{"zeta", 3}, {"alpha", true}, {"mid", "x"}, {"neg", -12}, {"off", false}});
        now = 61.5;
        // Quotes, a newline, a tab, a backslash, a control character and UTF-8 bytes: a newline
        // written raw would split the event and break the count of three lines.
        sink.CustomEvent("odd \"name\"\n",
                         {{"text", std::string("tab\tquote\" back\\ caf\xC3\xA9 \x01")}});
        sink.CustomEvent("empty", {});
    }
    auto lines = Lines(testutil::Slurp(path));
    ASSERT_EQ(lines.size(), 3u);

    Json a = Parser(lines[0]).Document();
    ASSERT_EQ(a.members.size(), 3u);
    EXPECT_EQ(a.members[0].first, "t");
    EXPECT_EQ(a.members[1].first, "name");
    EXPECT_EQ(a.members[2].first, "values");
    EXPECT_DOUBLE_EQ(a.at("t").n, 1.25);
    EXPECT_EQ(a.at("name").s, "game_over");
    const auto& v = a.at("values").members;
    std::vector<std::string> keys;
    for (auto& [k, _] : v) keys.push_back(k);
    // The order given by the caller, which is not alphabetical.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "neg", "off"}));
    EXPECT_EQ(v[0].second.kind, Json::Number);
    EXPECT_EQ(v[0].second.n, 3);
    EXPECT_EQ(v[1].second.kind, Json::Bool);
    EXPECT_TRUE(v[1].second.b);
    EXPECT_EQ(v[2].second.kind, Json::String);
    EXPECT_EQ(v[3].second.n, -12);
    EXPECT_FALSE(v[4].second.b);

    Json b = Parser(lines[1]).Document();
    EXPECT_DOUBLE_EQ(b.at("t").n, 61.5);
    EXPECT_EQ(b.at("name").s, "odd \"name\"\n");
    EXPECT_EQ(b.at("values").at("text").s, "tab\tquote\" back\\ caf\xC3\xA9 \x01");
    EXPECT_TRUE(Parser(lines[2]).Document().at("values").members.empty());
}

TEST(JsonlAnalytics, AppendsAcrossSessions) {
    testutil::TempDir dir;
    std::string path = dir / "analytics.jsonl";
    for (int session = 0; session < 2; ++session) {
        rt::JsonlAnalyticsSink sink(path, [] { return 0.0; });
        sink.CustomEvent("start", {{"session", session}});
    }
    auto lines = Lines(testutil::Slurp(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Parser(lines[1]).Document().at("values").at("session").n, 1);
}

// Past its cap the file moves to .1 and a new one begins with whole lines, across sessions too.
TEST(JsonlAnalytics, TheFileRotatesAtItsCapKeepingOnePreviousFile) {
    testutil::TempDir dir;
    std::string path = dir / "analytics.jsonl";
    for (int session = 0; session < 2; ++session) {
        rt::JsonlAnalyticsSink sink(
            path, [] { return 0.0; }, 1000);
        for (int i = 0; i < 100; ++i) sink.CustomEvent("e", {{"session", session}, {"i", i}});
    }
    const std::string now = testutil::Slurp(path), before = testutil::Slurp(path + ".1");
    EXPECT_LE(now.size(), 1000u);
    // The event that crosses the cap still goes to the old file, so that file ends just above 1000
    // bytes; the 100 spare bytes leave room for that one line.
    EXPECT_GT(before.size(), 1000u);
    EXPECT_LE(before.size(), 1100u);
    for (const auto& text : {now, before})
        for (const auto& line : Lines(text)) EXPECT_NO_THROW(Parser(line).Document()) << line;
    // 200 events of more than 40 bytes each force several rotations, so the earlier .1 must have
    // been replaced rather than shifted on.
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST(JsonlAnalytics, UnwritableFileLogsOnceAndDropsEvents) {
    testutil::TempDir dir;
    testutil::LogCapture logs(dir);
    std::filesystem::create_directory(dir / "analytics.jsonl");  // a folder in the way
    rt::JsonlAnalyticsSink sink(dir / "analytics.jsonl");
    sink.CustomEvent("a", {});
    sink.CustomEvent("b", {});
    // Two events were sent, yet the message appears once.
    EXPECT_EQ(testutil::CountOf(logs.text(), "analytics disabled"), 1);
}

TEST(MemoryAnalytics, RecordsEventsInOrder) {
    rt::MemoryAnalyticsSink sink;
    // Events go in through the base interface and are read back from the concrete sink.
    rt::AnalyticsSink& s = sink;
    s.CustomEvent("one", {{"k", 1}});
    s.CustomEvent("two", {});
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[0].name, "one");
    EXPECT_EQ(std::get<int>(sink.events[0].values[0].second), 1);
    EXPECT_EQ(sink.events[1].name, "two");
}

// A link at the path must not carry events out of the data folder, and a FIFO must not block
// the first event: either turns the sink off with one warning.
TEST(JsonlAnalytics, ALinkOrFifoAtThePathTurnsItOffWithOneWarning) {
    for (const std::string kind : {"link", "fifo"}) {
        SCOPED_TRACE(kind);
        testutil::TempDir dir, elsewhere;
        testutil::LogCapture logs(dir);
        const std::string path = dir / "analytics.jsonl", outside = elsewhere / "target";
        testutil::Spit(outside, "theirs\n");
        std::unique_ptr<testutil::Fifo> fifo;
        if (kind == "link") std::filesystem::create_symlink(outside, path);
        if (kind == "fifo") fifo = std::make_unique<testutil::Fifo>(path);
        {
            rt::JsonlAnalyticsSink sink(path);
            sink.CustomEvent("a", {});
            sink.CustomEvent("b", {});
        }
        EXPECT_EQ(testutil::Slurp(outside), "theirs\n");
        if (fifo) {
            EXPECT_EQ(fifo->Drain(), "");
        }
        EXPECT_EQ(
            testutil::CountOf(logs.text(), "WARN  analytics disabled: cannot open " + path + ": "),
            1)
            << logs.text();
    }
}

}  // namespace
