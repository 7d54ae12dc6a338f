#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

constexpr double kFrame = 1.0 / 60;

// Writes down every gesture it hears as "kind finger x,y".
struct Recorder {
    std::vector<std::string> log;
    std::vector<Gesture> gestures;

    void Add(const char* kind, const Gesture& g) {
        log.push_back(std::string(kind) + " " + std::to_string(g.fingerIndex) + " " +
                      std::to_string(int(g.position.x)) + "," + std::to_string(int(g.position.y)));
        gestures.push_back(g);
    }
    void OnTouchStart(const Gesture& g) { Add("start", g); }
    void OnSwipeStart(const Gesture& g) { Add("swipestart", g); }
    void OnSwipe(const Gesture& g) { Add("swipe", g); }
    void OnTouchEnd(const Gesture& g) { Add("end", g); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        gestures.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        in.onTouchStart.AddListener<&Recorder::OnTouchStart>(&rec);
        in.onSwipeStart.AddListener<&Recorder::OnSwipeStart>(&rec);
        in.onSwipe.AddListener<&Recorder::OnSwipe>(&rec);
        in.onTouchEnd.AddListener<&Recorder::OnTouchEnd>(&rec);
    }
    void Push(int f, TouchPhase p, float x, float y) { in.PushTouch(f, p, x, y); }
    Log Frame() {
        world.Step(kFrame);
        return rec.Take();
    }

    World world;
    Input& in = Input::Get();
    Recorder rec;
};

TEST_F(InputTest, SmallMovesStayATapAndLargerOnesBecomeSwipes) {
    ASSERT_FLOAT_EQ(in.swipeStartDistancePx(), 8.0f);
    Push(0, TouchPhase::Down, 100, 200);
    EXPECT_EQ(Log{}, rec.log);  // nothing before the frame's input phase
    EXPECT_EQ(Frame(), Log{"start 0 100,200"});
    EXPECT_TRUE(in.IsFingerDown(0));

    Push(0, TouchPhase::Move, 105, 203);  // 5.8 px: still a tap
    EXPECT_EQ(Frame(), Log{});
    Push(0, TouchPhase::Move, 108, 200);  // 8 px from where it went down
    EXPECT_EQ(Frame(), Log{"swipestart 0 108,200"});
    EXPECT_EQ(rec.gestures.size(), 0u);

    // Moves within one frame come as one swipe with the whole step.
    Push(0, TouchPhase::Move, 120, 200);
    Push(0, TouchPhase::Move, 130, 190);
    world.Step(kFrame);
    ASSERT_EQ(rec.log, Log{"swipe 0 130,190"});
    EXPECT_EQ(rec.gestures[0].deltaPosition, (Vec2{22, -10}));
    EXPECT_EQ(rec.gestures[0].startPosition, (Vec2{100, 200}));
    rec.Take();

    EXPECT_EQ(Frame(), Log{});          // a finger held still sends nothing
    Push(0, TouchPhase::Up, 140, 190);  // the lift's position is the last step
    EXPECT_EQ(Frame(), (Log{"swipe 0 140,190", "end 0 140,190"}));
    EXPECT_FALSE(in.IsFingerDown(0));
    EXPECT_EQ(in.FingerPosition(0), (Vec2{140, 190}));

    // A quick tap in one frame: start and end, no swipe.
    Push(0, TouchPhase::Down, 10, 10);
    Push(0, TouchPhase::Move, 12, 10);
    Push(0, TouchPhase::Up, 12, 10);
    EXPECT_EQ(Frame(), (Log{"start 0 10,10", "end 0 12,10"}));
}

TEST_F(InputTest, SwipeThresholdFollowsScreenDensity) {
    in.SetScreenDpi(320);
    EXPECT_FLOAT_EQ(in.swipeStartDistancePx(), 16.0f);
    in.SetScreenDpi(0);  // nonsense keeps the last good value
    in.SetScreenDpi(-5);
    EXPECT_FLOAT_EQ(in.swipeStartDistancePx(), 16.0f);
    Push(0, TouchPhase::Down, 0, 0);
    Push(0, TouchPhase::Move, 12, 0);
    EXPECT_EQ(Frame(), Log{"start 0 0,0"});
    Push(0, TouchPhase::Move, 16, 0);
    EXPECT_EQ(Frame(), Log{"swipestart 0 16,0"});
}

TEST_F(InputTest, TwoFingersMakeSeparateGestures) {
    Push(0, TouchPhase::Down, 100, 100);
    Push(1, TouchPhase::Down, 300, 100);
    EXPECT_EQ(Frame(), (Log{"start 0 100,100", "start 1 300,100"}));
    EXPECT_EQ(in.fingersDown(), 2);

    Push(1, TouchPhase::Move, 300, 150);
    EXPECT_EQ(Frame(), Log{"swipestart 1 300,150"});
    Push(0, TouchPhase::Move, 150, 100);
    Push(1, TouchPhase::Move, 300, 160);
    EXPECT_EQ(Frame(), (Log{"swipestart 0 150,100", "swipe 1 300,160"}));

    Push(0, TouchPhase::Up, 150, 100);
    EXPECT_EQ(Frame(), Log{"end 0 150,100"});
    EXPECT_FALSE(in.IsFingerDown(0));
    EXPECT_TRUE(in.IsFingerDown(1));
    EXPECT_EQ(in.FingerPosition(1), (Vec2{300, 160}));
}

TEST_F(InputTest, OddTouchesAreHandledSafely) {
    // Moves and lifts of a finger that is not down, fingers out of range, NaN positions.
    Push(0, TouchPhase::Move, 5, 5);
    Push(0, TouchPhase::Up, 5, 5);
    Push(-1, TouchPhase::Down, 5, 5);
    Push(kMaxFingers, TouchPhase::Down, 5, 5);
    Push(2, TouchPhase::Down, std::nanf(""), 5);
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(in.fingersDown(), 0);

    // A second down without a lift ends the first touch.
    Push(0, TouchPhase::Down, 5, 5);
    Push(0, TouchPhase::Down, 50, 50);
    EXPECT_EQ(Frame(), (Log{"start 0 5,5", "end 0 5,5", "start 0 50,50"}));

    in.ReleaseAllFingers();
    EXPECT_EQ(Frame(), Log{"end 0 50,50"});
}

TEST_F(InputTest, TouchesThatStartOnTheInterfaceBelongToIt) {
    std::vector<RawTouch> claimed;
    // The top 100 pixels are a button bar.
    in.SetInterface([](float, float y) { return y < 100; },
                    [&](const RawTouch& t) { claimed.push_back(t); });

    Push(0, TouchPhase::Down, 50, 50);
    Push(1, TouchPhase::Down, 50, 500);
    EXPECT_EQ(Frame(), Log{"start 1 50,500"});
    EXPECT_FALSE(in.IsFingerDown(0));
    EXPECT_TRUE(in.IsFingerDown(1));

    // Dragging the claimed finger into the play area stays with the interface.
    Push(0, TouchPhase::Move, 50, 400);
    Push(0, TouchPhase::Up, 50, 400);
    Push(1, TouchPhase::Move, 80, 500);
    EXPECT_EQ(Frame(), Log{"swipestart 1 80,500"});
    ASSERT_EQ(claimed.size(), 3u);
    EXPECT_EQ(claimed[0].phase, TouchPhase::Down);
    EXPECT_EQ(claimed[1].phase, TouchPhase::Move);
    EXPECT_EQ(claimed[2].phase, TouchPhase::Up);
    EXPECT_EQ(claimed[2].y, 400);

    // The next touch of the same finger in the play area is gameplay again.
    Push(0, TouchPhase::Down, 50, 300);
    EXPECT_EQ(Frame(), Log{"start 0 50,300"});
    EXPECT_EQ(claimed.size(), 3u);
}

// Reads, in its own Update, what the input phase delivered earlier in the same frame.
struct Steering : Component {
    RT_COMPONENT(Steering)
    bool heard = false;
    bool heardBeforeUpdate = false;
    void OnTouch(const Gesture&) { heard = true; }
    void Awake() override { Input::Get().onTouchStart.AddListener<&Steering::OnTouch>(this); }
    void Update() override { heardBeforeUpdate = heard; }
};

TEST_F(InputTest, GesturesArriveBeforeTheFramesUpdates) {
    auto* s = world.CreateObject("player")->AddComponent<Steering>();
    world.Step(kFrame);
    Push(0, TouchPhase::Down, 1, 1);
    world.Step(kFrame);
    EXPECT_TRUE(s->heardBeforeUpdate);

    // Listeners of a destroyed owner are skipped.
    world.Destroy(s->gameObject());
    world.Step(kFrame);
    Push(1, TouchPhase::Down, 1, 1);
    world.Step(kFrame);
    EXPECT_EQ(in.onTouchStart.ListenerCount(), 1u);  // the recorder only
}

TEST_F(InputTest, ClockFrozenOrNotTouchesAreDelivered) {
    world.clock().timeScale = 0;
    Push(0, TouchPhase::Down, 1, 1);
    EXPECT_EQ(Frame(), Log{"start 0 1,1"});
}

TEST(InputWorldTest, EachWorldHasItsOwnInput) {
    World a;
    Input::Get().PushTouch(0, TouchPhase::Down, 1, 1);
    a.Step(kFrame);
    EXPECT_TRUE(Input::Get().IsFingerDown(0));
    {
        World b;
        EXPECT_FALSE(Input::Get().IsFingerDown(0));
    }
    EXPECT_TRUE(Input::Get().IsFingerDown(0));
}

}  // namespace
}  // namespace rt
