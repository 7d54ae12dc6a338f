#include "app/replay_file.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/version.h"

namespace {

// A body closed with a fitting end line, so only what the test changed is wrong.
std::string Seal(const std::string& body, long long frames = 10) {
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", rt::Crc32(body));
    return body + "end " + std::to_string(frames) + " " + crc + "\n";
}

std::string Header(const std::string& game = Version()) {
    return "pogward-replay 1\ngame " + game +
           "\nfps 60\nseed 7\nepoch 1767225600\nscreen 540 960 320\ndevice 33 1\nlang en\n"
           "kit - 0 1 0\nchallenge -1 normal\n";
}

Replay Sample() {
    Replay r;
    r.game = Version();
    r.fps = 30;
    r.seed = 1ull << 60;
    r.epoch = 1800000000;
    r.width = 1080, r.height = 1920, r.dpi = 440.5f;
    r.canVibrate = false;
    r.language = "pt";
    r.cohort = "odd name\twith tab";
    r.ads = true, r.watchVideos = false, r.consent = true;
    r.challenge = 79, r.camera = 2;
    r.watch = ReplayWatch{2, 31.25, "endless", 4, 420};
    r.ghost = {{0, 1, 2, 3}, {0.05f, -1.5f, 2.25f, 3.125f}};
    r.flags = {{"SPLASH_SPRITE", false}};
    r.prefs = {{"_DIAMOND", 12}, {"F", 0.1f}, {"NAME", std::string("a b\n\xc3\xa9")}};
    r.tape = std::make_shared<rt::InputTape>(1.0 / 30);
    rt::RawTouch touches[2] = {{0, rt::TouchPhase::Down, 1.5f, 2.25f, true},
                               {3, rt::TouchPhase::Move, 0.1f, 1e-7f, false}};
    rt::InputFrame f;
    f.time = 0.1, f.delta = 1.0 / 30, f.touches = touches, f.touchCount = 2;
    r.tape->OnInputFrame(f);
    f = {};
    f.time = 0.117, f.delta = 0.017, f.wheelX = 4, f.wheelY = 5, f.wheelSteps = -0.5f;
    f.back = f.pause = true;
    r.tape->OnInputFrame(f);
    f = {};
    f.time = 0.134, f.delta = 0.017;  // the same uneven step: no new step line
    r.tape->OnInputFrame(f);
    return r;
}

TEST(ReplayFile, EverythingReadsBackTheSame) {
    const Replay r = Sample();
    const std::string text = EncodeReplay(r);
    Replay back;
    std::string error;
    ASSERT_EQ(DecodeReplay(text, back, error), ReplayProblem::None) << error;
    EXPECT_EQ(EncodeReplay(back), text);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.cohort, r.cohort);
    EXPECT_EQ(back.prefs, r.prefs);
    EXPECT_EQ(back.camera, 2);
    EXPECT_EQ(back.watch, r.watch);
    ASSERT_EQ(back.ghost.size(), 2u);
    EXPECT_EQ(back.ghost[1].x, -1.5f);
    ASSERT_EQ(back.tape->events().size(), 5u);  // two touches, wheel, back, pause
    EXPECT_FALSE(back.tape->events()[1].touch.aimed);
    EXPECT_EQ(back.tape->events()[1].touch.y, 1e-7f);
    EXPECT_EQ(back.tape->frames(), 3);
    EXPECT_EQ(back.tape->StepAt(0), 1.0 / 30);
    EXPECT_EQ(back.tape->StepAt(1), 0.017);
    EXPECT_EQ(back.tape->StepAt(2), 0.017);
}

TEST(ReplayFile, BadFilesAreRefusedWithTheirKind) {
    const std::string good = EncodeReplay(Sample());
    std::string flipped = good;
    flipped[good.find("seed") + 5] ^= 1;
    const struct {
        const char* name;
        std::string text;
        ReplayProblem problem;
        const char* says;
    } cases[] = {
        {"empty", "", ReplayProblem::NotAReplay, "not a replay file"},
        {"other text", "hello\nworld\n", ReplayProblem::NotAReplay, "not a replay file"},
        {"a store file", "pogward-prefs\t1\nend\t0\t00000000\n", ReplayProblem::NotAReplay,
         "not a replay"},
        {"newer format", "pogward-replay 2\nwhatever\n", ReplayProblem::OtherVersion, "format 2"},
        {"truncated", good.substr(0, good.size() / 2), ReplayProblem::Damaged, "truncated"},
        {"no last newline", good.substr(0, good.size() - 1), ReplayProblem::Damaged, "truncated"},
        {"one bit flipped", flipped, ReplayProblem::Damaged, "checksum"},
        {"other game version", Seal(Header("0.0.1")), ReplayProblem::OtherVersion,
         "recorded by pogward 0.0.1"},
        {"header out of order", Seal("pogward-replay 1\nfps 60\n"), ReplayProblem::Damaged,
         "line 2: expected 'game'"},
        {"header cut short", Seal("pogward-replay 1\ngame x\nfps 60\n"), ReplayProblem::Damaged,
         "before 'seed'"},
        {"zero fps", Seal("pogward-replay 1\ngame x\nfps 0\n"), ReplayProblem::Damaged,
         "bad 'fps'"},
        {"time goes back", Seal(Header() + "1 down 0 1 1\n0.5 up 0 1 1\n"), ReplayProblem::Damaged,
         "line 12: time goes back"},
        {"finger out of range", Seal(Header() + "1 down 10 1 1\n"), ReplayProblem::Damaged,
         "finger"},
        {"not a number", Seal(Header() + "1 down 0 nan 1\n"), ReplayProblem::Damaged, "line 11"},
        {"step frames repeat", Seal(Header() + "step 3 0.02\nstep 3 0.03\n"),
         ReplayProblem::Damaged, "grow"},
        {"unknown event", Seal(Header() + "1 jump\n"), ReplayProblem::Damaged, "expected"},
        {"bad pref type", Seal(Header() + "pref x K 1\n"), ReplayProblem::Damaged, "pref"},
    };
    for (const auto& c : cases) {
        Replay r;
        std::string error;
        EXPECT_EQ(DecodeReplay(c.text, r, error), c.problem) << c.name << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }
}

}  // namespace
