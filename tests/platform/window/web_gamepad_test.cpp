#include "platform/window/web_gamepad.h"

#include <gtest/gtest.h>

#include "platform/input/gesture.h"
#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/window/screen.h"

namespace rt {
namespace {

// The standard layout's 16 buttons and 4 axes, all at rest.
struct Raw {
    double axes[4] = {};
    int pressed[17] = {};
    PadSample Read(bool standard = true, int buttons = 17) const {
        return ReadStandardPad(true, standard, 4, axes, buttons, pressed);
    }
};

TEST(WebGamepad, ReadsTheStandardLayoutOnly) {
    Raw r;
    r.axes[0] = -0.6;
    r.pressed[0] = r.pressed[9] = r.pressed[15] = r.pressed[13] = 1;
    PadSample s = r.Read();
    EXPECT_FLOAT_EQ(s.stickX, -0.6f);
    EXPECT_TRUE(s.a && s.start && s.right && s.down);
    EXPECT_FALSE(s.b || s.back || s.left || s.up);
    // Another layout: only its first axis is taken; too few buttons: no buttons.
    s = r.Read(/*standard=*/false);
    EXPECT_FLOAT_EQ(s.stickX, -0.6f);
    EXPECT_FALSE(s.a || s.start || s.right);
    EXPECT_FALSE(r.Read(true, 8).a);
    // Out of range or not a number: clamped or centred.
    r.axes[0] = 7;
    EXPECT_FLOAT_EQ(r.Read().stickX, 1.0f);
    r.axes[0] = 0.0 / 0.0;
    EXPECT_FLOAT_EQ(r.Read().stickX, 0.0f);
    EXPECT_FALSE(ReadStandardPad(false, true, 4, r.axes, 17, r.pressed).connected);
}

class WebPadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        input().AddSource(&controls);
        input().onTouchStart.AddListener([](const Gesture&) { ++taps; });
        input().onBack.AddListener([] { ++backs; });
        input().onPause.AddListener([] { ++pauses; });
        taps = backs = pauses = 0;
    }
    void TearDown() override { input().RemoveSource(&controls); }
    Input& input() { return world.Extension<Input>(); }
    void Frame(const PadSample* s, int n) {
        pads.Update(s, n, &controls);
        world.Step(1.0 / 60);
    }
    static inline int taps = 0, backs = 0, pauses = 0;
    World world;
    SteerControls controls;
    WebPads pads;
};

TEST_F(WebPadsTest, HeldThingsSteerPressesCountOnceOnTheWayDown) {
    PadSample s[2];
    s[0].connected = s[1].connected = true;
    s[1].stickX = -0.9f;
    Frame(s, 2);
    EXPECT_EQ(pads.connected(), 2);
    EXPECT_LT(controls.direction(), -0.8f) << "the stick pushed furthest steers";
    s[1].stickX = 0;
    s[0].right = true;
    Frame(s, 2);
    EXPECT_EQ(controls.direction(), 1);

    s[0].right = false;
    Frame(s, 2);
    EXPECT_FALSE(controls.fingerDown());
    taps = 0;  // the steering pressed the finger too
    s[0].a = s[1].b = s[0].start = true;
    Frame(s, 2);
    Frame(s, 2);  // still held: no second press
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(pauses, 1);
    s[0].a = false;
    Frame(s, 2);
    s[0].a = true;
    s[1].back = true;  // B still held, Back newly pressed: one more back
    Frame(s, 2);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(backs, 2);
}

TEST_F(WebPadsTest, AControllerThatGoesAwayLetsGo) {
    PadSample s[1];
    s[0].connected = true;
    s[0].left = true;
    Frame(s, 1);
    EXPECT_EQ(controls.direction(), -1);
    Frame(s, 0);  // unplugged: it no longer appears
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_EQ(controls.direction(), 0);
    s[0].connected = false;
    Frame(s, 1);
    EXPECT_EQ(pads.connected(), 0);
    // Plugged in again with A held: that counts as a press.
    s[0] = PadSample{};
    s[0].connected = true;
    s[0].a = true;
    taps = 0;  // the held d-pad pressed the finger too
    Frame(s, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(WebPadsTest, TheDpadsUpAndDownAskForAFocusMoveOnce) {
    int moves = 0;
    struct Sink {
        int* n;
        void Move(Input::FocusMove) { ++*n; }
    } sink{&moves};
    input().onFocusMove.AddListener<&Sink::Move>(&sink);
    PadSample s[1];
    s[0].connected = true;
    s[0].down = true;
    for (int i = 0; i < 5; ++i) Frame(s, 1);  // held: one move
    s[0].down = false;
    s[0].up = true;
    Frame(s, 1);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(taps, 0);  // up and down never touch
    input().onFocusMove.RemoveListener<&Sink::Move>(&sink);
}

}  // namespace
}  // namespace rt
