#include "platform/input/steer_controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/window/screen.h"

namespace rt {
namespace {

class SteerControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected drag speed is a share of the short side, so the screen size has to be
        // fixed.
        Screen::SetSize(540, 960);
        in = &world.Extension<Input>();
        // The listeners capture nothing and so cannot reach the fixture's members; they record
        // into function-local statics instead.
        in->onTouchStart.AddListener([](const Gesture& g) { starts().push_back(g); });
        in->onSwipe.AddListener([](const Gesture& g) { swipes().push_back(g); });
        in->onTouchEnd.AddListener([](const Gesture& g) { ends().push_back(g); });
        in->onBack.AddListener([] { ++backs(); });
        in->onPause.AddListener([] { ++pauses(); });
        // Those statics outlive the fixture, so without this the counts of one test would carry
        // over into the next.
        starts().clear(), swipes().clear(), ends().clear(), backs() = 0, pauses() = 0;
        in->AddSource(&controls);
    }
    // The input holds a plain pointer to a member that is destroyed before the world, so it is
    // taken out first.
    void TearDown() override { in->RemoveSource(&controls); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
    static std::vector<Gesture>& starts() {
        static std::vector<Gesture> v;
        return v;
    }
    static std::vector<Gesture>& swipes() {
        static std::vector<Gesture> v;
        return v;
    }
    static std::vector<Gesture>& ends() {
        static std::vector<Gesture> v;
        return v;
    }
    static int& backs() {
        static int n = 0;
        return n;
    }
    static int& pauses() {
        static int n = 0;
        return n;
    }

    World world;
    Input* in = nullptr;
    SteerControls controls;
};

TEST(SteerControlsStick, DeadZoneAndRescale) {
    struct Case {
        float raw, want;
    };
    // The dead zone reaches to 0.25 and the rest is stretched to the full range: (0.625 - 0.25) /
    // 0.75 = 0.5. A raw 3 is held to 1.
    const Case cases[] = {{0.0f, 0.0f},   {0.2f, 0.0f},   {-0.25f, 0.0f}, {1.0f, 1.0f},
                          {-1.0f, -1.0f}, {0.625f, 0.5f}, {3.0f, 1.0f}};
    for (const Case& c : cases) {
        SteerControls s;
        s.SetStick(c.raw);
        EXPECT_NEAR(s.direction(), c.want, 1e-5f) << c.raw;
    }
    SteerControls s;
    s.SetKey(SteerControls::kLeft, true);
    s.SetDpad(SteerControls::kLeft, true);
    s.SetStick(-1);
    EXPECT_EQ(s.direction(), -1) << "devices add up but never beyond a full push";
    // The left key is still held, so with pad and stick released the sum is -1 + 1.
    s.SetKey(SteerControls::kRight, true);
    s.SetDpad(SteerControls::kLeft, false);
    s.SetStick(0);
    EXPECT_EQ(s.direction(), 0) << "left and right held cancel out";
}

TEST_F(SteerControlsTest, AHeldKeyIsADragThatSpeedsUpThenLifts) {
    struct Case {
        float pxPerUnit;  // what the game says a sideways unit is worth (0: nothing said)
        float fullSpeed;  // pixels a second
    };
    for (const Case& c : {Case{0, 0.45f * 540}, Case{20, SteerControls::kUnitsPerSecond * 20}}) {
        SCOPED_TRACE(c.pxPerUnit);
        starts().clear(), swipes().clear(), ends().clear();
        in->SetDragPixelsPerUnit(c.pxPerUnit);
        controls.SetKey(SteerControls::kRight, true);
        Frames(1);
        ASSERT_EQ(starts().size(), 1u);
        EXPECT_EQ(starts()[0].fingerIndex, 0);
        const float x0 = in->FingerPosition(0).x;
        Frames(6);
        const float firstTenth = in->FingerPosition(0).x - x0;
        Frames(24);
        const float x1 = in->FingerPosition(0).x;
        Frames(6);
        const float laterTenth = in->FingerPosition(0).x - x1;
        EXPECT_GT(laterTenth, firstTenth * 2.5f) << "a short press nudges, a held key slides";
        EXPECT_NEAR(laterTenth, c.fullSpeed * 0.1f, 0.5f);
        EXPECT_FALSE(swipes().empty()) << "the game sees a drag";
        controls.SetKey(SteerControls::kRight, false);
        Frames(2);
        EXPECT_EQ(ends().size(), 1u);
    }
}

// The game counts a drag from where it became one: a press of one frame is already past the
// threshold, so a tap of the key moves the ball by its own slide.
TEST_F(SteerControlsTest, AOneFramePressIsAlreadyADrag) {
    std::vector<Gesture> swipeStarts;
    static std::vector<Gesture>* seen;
    seen = &swipeStarts;
    in->onSwipeStart.AddListener([](const Gesture& g) { seen->push_back(g); });
    controls.SetKey(SteerControls::kLeft, true);
    Frames(1);
    EXPECT_EQ(swipeStarts.size(), 1u);
    Frames(3);
    controls.SetKey(SteerControls::kLeft, false);
    Frames(1);
    ASSERT_EQ(ends().size(), 1u);
    ASSERT_FALSE(swipes().empty());
    EXPECT_LT(swipes().back().position.x, swipeStarts[0].position.x) << "slid on, to the left";
}

TEST_F(SteerControlsTest, TapPressesAndLiftsInOneFrameEvenOverTheInterface) {
    // Every pixel is interface here: an aimed touch would never reach gameplay.
    in->SetInterface([](float, float) { return true; }, [](const RawTouch&) {});
    controls.Tap();
    Frames(1);
    EXPECT_EQ(starts().size(), 1u);
    EXPECT_EQ(ends().size(), 1u);
    in->SetInterface({}, {});
}

TEST_F(SteerControlsTest, TheMouseTakesFingerZeroOverAHeldKey) {
    controls.SetKey(SteerControls::kLeft, true);
    Frames(5);
    ASSERT_EQ(starts().size(), 1u);
    // The mouse goes down: its press ends the key's touch, and the key waits.
    in->PushTouch(0, TouchPhase::Down, 100, 100);
    controls.SetPointerBusy(true);
    Frames(5);
    // One start came from the key and one from the mouse; the single end is the key's touch being
    // cut off.
    EXPECT_EQ(starts().size(), 2u);
    EXPECT_EQ(ends().size(), 1u);
    EXPECT_FALSE(controls.fingerDown());
    EXPECT_EQ(starts().back().position.x, 100);
}

TEST_F(SteerControlsTest, BackAndPauseReachTheInputOnce) {
    controls.Back();
    controls.Pause();
    controls.Pause();
    // The extra frames show that a press is used up by the first one and not sent again.
    Frames(3);
    EXPECT_EQ(backs(), 1);
    EXPECT_EQ(pauses(), 1) << "presses within one frame are one press";
}

// With a focus held by the game, the keys move it and press it: no touch at all, and a held
// key moves it once per press. Up and down always ask for a move.
TEST_F(SteerControlsTest, WhileTheGameHoldsAFocusKeysMoveAndPressItInsteadOfSteering) {
    std::vector<Input::FocusMove> moves;
    int presses = 0;
    struct Sink {
        std::vector<Input::FocusMove>* moves;
        int* presses;
        void Move(Input::FocusMove m) { moves->push_back(m); }
        void Press() { ++*presses; }
    } sink{&moves, &presses};
    in->onFocusMove.AddListener<&Sink::Move>(&sink);
    in->onFocusPress.AddListener<&Sink::Press>(&sink);

    controls.FocusDown();  // no focus yet: the game may take one
    Frames(1);
    EXPECT_EQ(moves, std::vector<Input::FocusMove>{Input::FocusMove::Down});
    in->SetFocusHeld(true);
    controls.SetKey(SteerControls::kRight, true);
    Frames(10);  // held: one move
    controls.SetKey(SteerControls::kRight, false);
    controls.SetDpad(SteerControls::kLeft, true);
    Frames(2);
    controls.Tap();
    Frames(1);
    EXPECT_EQ(moves, (std::vector<Input::FocusMove>{Input::FocusMove::Down, Input::FocusMove::Right,
                                                    Input::FocusMove::Left}));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(starts().empty());
    EXPECT_FALSE(controls.fingerDown());

    // The focus let go: the held d-pad steers again, a tap taps.
    in->SetFocusHeld(false);
    Frames(2);
    EXPECT_EQ(starts().size(), 1u);
    EXPECT_TRUE(controls.fingerDown());
    in->onFocusMove.RemoveListener<&Sink::Move>(&sink);
    in->onFocusPress.RemoveListener<&Sink::Press>(&sink);
}

}  // namespace
}  // namespace rt
