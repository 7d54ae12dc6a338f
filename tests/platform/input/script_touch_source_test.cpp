/*
 * Checks how touch scripts are read and replayed. Text goes through Parse and a path through Load;
 * both hand back an owned source, or null with the reason in the error string. The parsing tests
 * look at the entries or at the exact wording of the error. The replay test gives the source to a
 * world's Input, steps the world, and compares the frames in which gestures arrive with the times
 * in the script.
 */
#include "platform/input/script_touch_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace rt {
namespace {

TEST(ScriptTouchSourceTest, ParsesAGoodScript) {
    // Seven lines, of which the two comments and the blank one are skipped, leaving four entries.
    // The rest vary in what the parser must accept: a carriage return at the line's end, a tab as
    // separator, leading spaces, a negative position, an exponent, and two entries with the same
    // time.
    const char* text =
        "# a short drag\n"
        "\n"
        "0.5 down 0 100 200\r\n"
        "  0.55\tmove 0 120.5 200\n"
        "   # indented comment\n"
        "0.55 move 1 -3 4e2\n"
        "1 up 0 130 200";  // no newline at the end
    std::string error;
    auto src = ScriptTouchSource::Parse(text, "drag.txt", error);
    ASSERT_NE(src, nullptr) << error;
    EXPECT_TRUE(error.empty());
    const auto& e = src->entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_DOUBLE_EQ(e[0].time, 0.5);
    EXPECT_EQ(e[0].touch.phase, TouchPhase::Down);
    EXPECT_EQ(e[1].touch.phase, TouchPhase::Move);
    EXPECT_FLOAT_EQ(e[1].touch.x, 120.5f);
    EXPECT_EQ(e[2].touch.finger, 1);
    EXPECT_FLOAT_EQ(e[2].touch.x, -3);
    EXPECT_FLOAT_EQ(e[2].touch.y, 400);
    EXPECT_EQ(e[3].touch.phase, TouchPhase::Up);
    EXPECT_DOUBLE_EQ(e[3].time, 1.0);

    // A script without entries is valid, and it is finished before any frame has run.
    auto empty = ScriptTouchSource::Parse("", "empty.txt", error);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->finished());
}

TEST(ScriptTouchSourceTest, MalformedLinesNameTheFileAndLine) {
    // The second field is a piece of text the error must contain, so the message has to point at
    // what is wrong with that line.
    struct Case {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"0.5 down 0 100", "expected"},    {"0.5 down 0 100 200 7", "expected"},
        {"0.5 press 0 100 200", "press"},  {"soon down 0 100 200", "soon"},
        {"-1 down 0 100 200", "-1"},       {"nan down 0 100 200", "nan"},
        {"0.5 down 10 100 200", "finger"}, {"0.5 down one 100 200", "finger"},
        {"0.5 down 0 1x 200", "1x"},       {"0.5 down 0 100 inf", "inf"},
        {"0.1 move 0 1 1", "earlier"},  // time going back
    };
    for (const Case& c : cases) {
        // The bad line is always the third, and the comment above it counts towards the number.
        // The entry at 0.2 is what makes a later 0.1 go back in time.
        std::string text = "# header\n0.2 down 0 1 1\n" + std::string(c.line) + "\n1 up 0 1 1\n";
        std::string error;
        auto src = ScriptTouchSource::Parse(text, "bad.txt", error);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(src, nullptr);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // check.
        EXPECT_EQ(error.rfind("bad.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(ScriptTouchSourceTest, LoadsFilesAndReportsMissingOnes) {
    std::string path = ::testing::TempDir() + "/pogward_touches.txt";
    {
        // The enclosing block closes the stream, so the text is on disk before Load opens the
        // file.
        std::ofstream out(path);
        out << "0 down 0 1 2\n0.1 up 0 1 2\n";
    }
    std::string error;
    auto src = ScriptTouchSource::Load(path, error);
    ASSERT_NE(src, nullptr) << error;
    EXPECT_EQ(src->entries().size(), 2u);
    std::remove(path.c_str());

    EXPECT_EQ(ScriptTouchSource::Load(path, error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos);
}

// Only regular files are scripts: a folder is not an empty script, and a FIFO is refused at
// once rather than waited on for ever.
TEST(ScriptTouchSourceTest, OnlyRegularFilesAreRead) {
    const std::string folder = ::testing::TempDir() + "/pogward_touch_folder";
    const std::string fifo = ::testing::TempDir() + "/pogward_touch_fifo";
    std::filesystem::create_directories(folder);
    // mkfifo fails when the name already exists, so a leftover from an interrupted run goes first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, why] :
         {std::pair{folder, "it is a folder"}, std::pair{fifo, "not a regular file"}}) {
        std::string error;
        EXPECT_EQ(ScriptTouchSource::Load(path, error), nullptr);
        EXPECT_EQ(error, "cannot read " + path + ": " + why);
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(folder);
}

// A quoted line stays one line of plain text, however hostile or long the input.
TEST(ScriptTouchSourceTest, QuotedInputIsEscapedAndCut) {
    std::string error;
    // The carriage return here sits inside the line, where it must be shown as an escape, unlike
    // one at the end, which belongs to the line break. The line has four fields, one too few.
    const std::string line = "0.5 \x1b[2Jdown\r 0 1";
    EXPECT_EQ(ScriptTouchSource::Parse(line + "\n", "s.txt", error), nullptr);
    EXPECT_EQ(error,
              "s.txt:1: expected '<seconds> down|move|up <finger> <x> <y>', got '0.5 "
              "\\x1b[2Jdown\\r 0 1'");
    const std::string longLine(5000, 'x');
    EXPECT_EQ(ScriptTouchSource::Parse(longLine, "s.txt", error), nullptr);
    // 200 characters followed by the dots, and no run of 201, pin the cut to exactly 200.
    EXPECT_NE(error.find(std::string(200, 'x') + "...'"), std::string::npos);
    EXPECT_EQ(error.find(std::string(201, 'x')), std::string::npos);
}

// Notes the frame of every gesture.
struct FrameLog {
    // Each line is the frame count, the kind and the finger. The count is read when the gesture
    // arrives, so the log shows the frame of delivery.
    std::vector<std::string> log;
    void Note(const char* what, const Gesture& g) {
        log.push_back(std::to_string(World::Get().clock().frameCount) + " " + what + " " +
                      std::to_string(g.fingerIndex));
    }
    void Start(const Gesture& g) { Note("start", g); }
    void SwipeStart(const Gesture& g) { Note("swipestart", g); }
    void Swipe(const Gesture& g) { Note("swipe", g); }
    void End(const Gesture& g) { Note("end", g); }
};

TEST(ScriptTouchSourceTest, ReplaysOnTheRealClock) {
    World world;
    Input& in = Input::Get();
    FrameLog rec;
    in.onTouchStart.AddListener<&FrameLog::Start>(&rec);
    in.onSwipeStart.AddListener<&FrameLog::SwipeStart>(&rec);
    in.onSwipe.AddListener<&FrameLog::Swipe>(&rec);
    in.onTouchEnd.AddListener<&FrameLog::End>(&rec);

    std::string error;
    auto src = ScriptTouchSource::Parse(
        "0.5 down 0 100 100\n"
        "0.6 move 0 150 100\n"
        "0.6 down 1 10 10\n"
        "0.7 move 0 160 100\n"
        "1.0 up 0 160 100\n",
        "replay.txt", error);
    ASSERT_NE(src, nullptr) << error;
    // Ownership moves to the input on the next line, but the test still has to ask the script
    // whether it finished. The plain pointer stays usable while the input keeps the source.
    ScriptTouchSource* script = src.get();
    in.AddSource(std::move(src));

    // The game clock is frozen: replay runs on real time all the same.
    world.clock().timeScale = 0;
    // 70 frames are about 1.17 seconds, enough to pass the last entry at 1.0.
    for (int i = 0; i < 70; ++i) world.Step(1.0 / 60);
    // A frame's moves are sent after its downs and lifts, one step per finger.
    const std::vector<std::string> expected = {"30 start 0", "36 start 1", "36 swipestart 0",
                                               "42 swipe 0", "60 end 0"};
    // Times turn into frames at 60 a second: 0.5 is frame 30, 0.6 is 36, 0.7 is 42 and 1.0 is 60.
    // In frame 36 the start of finger 1 comes before the swipe of finger 0, although the script
    // lists the move first.
    EXPECT_EQ(rec.log, expected);
    EXPECT_TRUE(script->finished());
    // The script never lifts finger 1, and running out of entries does not lift it either.
    EXPECT_TRUE(in.IsFingerDown(1));
}

}  // namespace
}  // namespace rt
