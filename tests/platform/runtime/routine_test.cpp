#include "platform/runtime/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/fixed_step.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "probe.h"

namespace {

using rt_test::kFrame;
using rt_test::Log;

// Records the frame on which each step of its routines ran.
struct Runner : rt::Component {
    RT_COMPONENT(Runner)
    std::vector<long long> frames;
    bool flag = false;
    void Mark() { frames.push_back(rt::Time::frameCount()); }

    // n waits give n + 1 marks: Frames(3) started on frame 0 records 0, 1, 2, 3.
    rt::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Mark();
            co_await rt::NextFrame();
        }
        Mark();
    }
    rt::Routine GameWait(float s) {
        Mark();
        co_await rt::WaitSeconds(s);
        Mark();
    }
    rt::Routine RealWait(float s) {
        Mark();
        co_await rt::WaitRealSeconds(s);
        Mark();
    }
    rt::Routine Until() {
        // The lambda reads flag through this, so the component must live as long as the routine;
        // destroying the object stops its routines.
        co_await rt::WaitUntil([this] { return flag; });
        Mark();
    }
    rt::Routine Inner(Log* log) {
        log->push_back("inner start");
        co_await rt::NextFrame();
        log->push_back("inner end");
    }
    rt::Routine Outer(Log* log) {
        log->push_back("outer start");
        // The inner body starts within this step, and the outer one goes on in the same frame in
        // which the inner ends.
        co_await Inner(log);
        log->push_back("outer after inner");
        co_await Inner(log);
        log->push_back("outer end");
    }
    rt::Routine Thrower() {
        co_await rt::NextFrame();
        throw std::runtime_error("routine failed");
    }
    rt::Routine ThrowsInside() {
        co_await Thrower();
        Mark();  // never reached
    }
    rt::Routine Forever() {
        for (;;) {
            Mark();
            co_await rt::NextFrame();
        }
    }
};

// Members are initialised in this order: the driver and the object need w, and r needs obj.
struct RoutineTest : ::testing::Test {
    rt::World w;
    rt::FixedStepDriver driver{w};
    rt::SceneObject* obj = w.CreateObject("runner");
    Runner* r = obj->AddComponent<Runner>();
};

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    r->StartRoutine(r->Frames(3));
    driver.RunFrames(5);
    EXPECT_EQ(r->frames, (std::vector<long long>{0, 1, 2, 3}));
    EXPECT_EQ(w.runningRoutines(), 0u);
}

TEST_F(RoutineTest, GameSecondsFreezeAtTimeScaleZeroRealSecondsDoNot) {
    driver.RunFrames(1);
    r->StartRoutine(r->GameWait(1.0f));
    driver.RunFrames(60);
    EXPECT_EQ(r->frames, (std::vector<long long>{1, 61}));

    r->frames.clear();
    rt::Time::SetTimeScale(0);
    r->StartRoutine(r->GameWait(0.5f));
    r->StartRoutine(r->RealWait(0.5f));
    driver.RunFor(2.0);
    // Both start on 61; 0.5 real seconds are 30 frames, so the real wait ends on 91 while the game
    // wait stands still.
    EXPECT_EQ(r->frames, (std::vector<long long>{61, 61, 91}));
    rt::Time::SetTimeScale(1);
    driver.RunFor(0.5);
    // The two frozen seconds end on frame 181, and the game wait then needs its full 30 frames.
    EXPECT_EQ(r->frames.back(), 211);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    r->StartRoutine(r->Until());
    driver.RunFrames(3);
    EXPECT_TRUE(r->frames.empty());
    r->flag = true;
    driver.RunFrames(1);
    EXPECT_EQ(r->frames, (std::vector<long long>{4}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheEndFirst) {
    Log log;
    r->StartRoutine(r->Outer(&log));
    EXPECT_EQ(log, (Log{"outer start", "inner start"}));
    driver.RunFrames(1);
    EXPECT_EQ(log,
              (Log{"outer start", "inner start", "inner end", "outer after inner", "inner start"}));
    driver.RunFrames(1);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_EQ(w.runningRoutines(), 0u);
}

TEST_F(RoutineTest, StopOneOrAll) {
    auto a = r->StartRoutine(r->Forever());
    r->StartRoutine(r->Forever());
    driver.RunFrames(2);
    // Each routine marks once at the start and once in each of two frames: 2 * 3 = 6. With one
    // stopped, two more frames make 8.
    EXPECT_EQ(r->frames.size(), 6u);
    r->StopRoutine(a);
    driver.RunFrames(2);
    EXPECT_EQ(r->frames.size(), 8u);
    r->StopAllRoutines();
    driver.RunFrames(2);
    EXPECT_EQ(r->frames.size(), 8u);
    EXPECT_EQ(w.runningRoutines(), 0u);
}

TEST_F(RoutineTest, StoppedWhenTheObjectIsDeactivatedOrDestroyed) {
    Log log;
    r->StartRoutine(r->Outer(&log));  // nested: the inner frame goes too
    r->StartRoutine(r->Forever());
    obj->SetActive(false);
    EXPECT_EQ(w.runningRoutines(), 0u);
    obj->SetActive(true);  // reactivation does not bring them back
    driver.RunFrames(2);
    EXPECT_EQ(r->frames.size(), 1u);
    EXPECT_EQ(log.size(), 2u);

    r->StartRoutine(r->Forever());  // a second round after a stop is stopped too
    obj->SetActive(false);
    EXPECT_EQ(w.runningRoutines(), 0u);
    EXPECT_FALSE(bool(r->StartRoutine(r->Forever())));  // inactive objects start none
    obj->SetActive(true);
    r->StartRoutine(r->Forever());
    w.Destroy(obj);
    driver.RunFrames(2);
    EXPECT_EQ(w.runningRoutines(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsThemRunning) {
    r->StartRoutine(r->Forever());
    r->SetEnabled(false);
    driver.RunFrames(2);
    EXPECT_EQ(r->frames.size(), 3u);
}

struct Chain : rt::Component {
    RT_COMPONENT(Chain)
    Runner* other = nullptr;
    rt::Routine Kick() {
        co_await rt::NextFrame();
        other->StartRoutine(other->Frames(1));  // starts during the routine phase
    }
};

TEST_F(RoutineTest, RoutinesStartedDuringTheRoutinePhaseWaitForTheNextFrame) {
    auto* c = w.CreateObject("chain")->AddComponent<Chain>();
    c->other = r;
    c->StartRoutine(c->Kick());
    driver.RunFrames(1);
    // Kick resumes in frame 1 and the new routine marks at once; were it resumed again in the same
    // phase, this would read 1, 1.
    EXPECT_EQ(r->frames, (std::vector<long long>{1}));
    driver.RunFrames(1);
    EXPECT_EQ(r->frames, (std::vector<long long>{1, 2}));
}

TEST_F(RoutineTest, ExceptionsPassThroughTheFrame) {
    r->StartRoutine(r->Thrower());
    EXPECT_THROW(w.Step(kFrame), std::runtime_error);
    EXPECT_NO_THROW(driver.RunFrames(2));
    r->StartRoutine(r->ThrowsInside());  // from a nested routine too
    EXPECT_THROW(w.Step(kFrame), std::runtime_error);
    EXPECT_NO_THROW(driver.RunFrames(2));
    // The Mark after the co_await in ThrowsInside was skipped: the inner exception ended the outer
    // routine too.
    EXPECT_TRUE(r->frames.empty());
    EXPECT_EQ(w.runningRoutines(), 0u);
}

}  // namespace
