/*
 * Exercises the life of a tween in the manager: delay, start, per-frame updates, loops,
 * completion, killing, and the return of its record to the pool. Tests make tweens through the DO*
 * shortcuts, step the fixture's world frame by frame and compare values and callback counts with
 * what the elapsed time implies. Several build further worlds, and the current world decides which
 * manager TweenManager::Get() returns. Others destroy owners or change tweens from inside a
 * callback, where a mistake would show up as a late write or a differing frame.
 */
#include "platform/tween/tween_manager.h"

#include <bit>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/tween_fixture.h"

namespace rt::testing {
namespace {

using TweenManagerTest = TweenTest;

TEST_F(TweenManagerTest, LinearTweenReachesItsValueExactlyOnTheLastFrame) {
    float v = 0.1f;
    int completed = 0;
    Tween t =
        DOFloat(nullptr, &v, 0.3f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(v, 0.2f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    // Exact on purpose of the contract: the last frame must land on the end value itself, with no
    // rounding left over from interpolation.
    EXPECT_EQ(v, 0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, DefaultEaseIsOutQuad) {
    float v = 0;
    DOFloat(nullptr, &v, 10, 1.0f);
    Seconds(0.5);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 10 is 7.5.
    EXPECT_NEAR(v, 7.5f, 1e-3f);
}

// Every case is checked twice, at a chosen moment and long after the end. At 1.25 s the second
// loop is a quarter done, so Restart reads 2.5 while Yoyo, on its way back, reads 10 - 2.5 = 7.5.
// An even number of Yoyo loops ends at the start and an odd number at the far value.
TEST_F(TweenManagerTest, LoopCounts) {
    struct Case {
        int loops;
        LoopType type;
        double at;
        float want;      // value at `at` seconds (1 s per loop, linear 0 -> 10)
        bool doneThen;   // completed by then
        float endValue;  // value once finished
    } cases[] = {
        {3, LoopType::Restart, 1.25, 2.5f, false, 10}, {3, LoopType::Restart, 3.0, 10, true, 10},
        {2, LoopType::Yoyo, 1.25, 7.5f, false, 0},  // there and back once: ends at the start
        {2, LoopType::Yoyo, 2.0, 0, true, 0},          {3, LoopType::Yoyo, 3.0, 10, true, 10},
        {1, LoopType::Yoyo, 1.0, 10, true, 10},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart") +
                     " at " + std::to_string(c.at));
        World w;
        float v = 0;
        int completed = 0;
        DOFloat(nullptr, &v, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completed;
        });
        // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole
        // number does not lose a step.
        for (int i = 0; i < int(c.at * 60 + 0.5); ++i) w.Step(kFrame);
        EXPECT_NEAR(v, c.want, 1e-3f);
        EXPECT_EQ(completed, c.doneThen ? 1 : 0);
        // The longest case lasts 180 frames, so 400 more also show that a finished tween neither
        // writes nor completes again.
        for (int i = 0; i < 400; ++i) w.Step(kFrame);
        EXPECT_EQ(v, c.endValue);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenManagerTest, EndlessLoopsNeverComplete) {
    float a = 0, b = 0;
    int completed = 0;
    Tween ta =
        DOFloat(nullptr, &a, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // Any negative loop count is meant to be endless; -7 shows that -1 is not a special value.
    DOFloat(nullptr, &b, 1, 0.5f).SetLoops(-7).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    // At half a second per loop this is 200.5 loops: 200 are complete and the linear tween stands
    // halfway through the next.
    Seconds(100.25);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(ta.IsActive());
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_EQ(ta.CompletedLoops(), 200);
    // Asked to complete, an endless tween only stops.
    ta.Complete();
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenManagerTest, DelayWaitsAndStartValueIsReadWhenTheTweenStarts) {
    float v = 0;
    std::vector<double> startedAt;
    DOFloat(nullptr, &v, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        startedAt.push_back(world.clock().gameTime);
    });
    Seconds(0.25);
    EXPECT_EQ(v, 0);
    v = 4;  // moved by someone else while the tween waits
    Seconds(0.25);
    // OnStart belongs to the end of the delay, not to the creation of the tween, and runs once.
    ASSERT_EQ(startedAt.size(), 1u);
    EXPECT_NEAR(startedAt[0], 0.5, 1e-6);
    Seconds(0.5);
    EXPECT_NEAR(v, 7, 1e-3f);  // halfway from 4, not from 0
    Seconds(0.5);
    EXPECT_EQ(v, 10);
}

TEST_F(TweenManagerTest, KillStopsWithoutCompletingUnlessAskedTo) {
    float a = 0, b = 0;
    int completedA = 0, completedB = 0;
    Tween ta = DOFloat(nullptr, &a, 10, 1).OnComplete([&] { ++completedA; });
    Tween tb = DOFloat(nullptr, &b, 10, 1).OnComplete([&] { ++completedB; });
    Seconds(0.5);
    float stoppedAt = a;
    ta.Kill();
    // Kill(true) first takes the tween to its end value and runs OnComplete, while the plain Kill
    // above leaves the value where it was.
    tb.Kill(true);
    Seconds(1);
    EXPECT_EQ(a, stoppedAt);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(completedB, 1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, StaleHandlesAreHarmless) {
    float a = 0, b = 0;
    Tween old = DOFloat(nullptr, &a, 1, 0.1f);
    // Twice the tween's duration, so its record is back in the pool before the next tween is made.
    Seconds(0.2);
    Tween fresh = DOFloat(nullptr, &b, 1, 1);  // reuses the pool slot
    // Both handles now carry the same index, so the index alone cannot tell them apart. The calls
    // through `old` below must still leave `fresh` untouched.
    EXPECT_EQ(fresh.handle().index, old.handle().index);
    old.Kill();
    old.SetSpeed(0).Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(fresh.Speed(), 1.0f);
    Tween().SetEase(Ease::InBack).Kill();  // an empty handle does nothing
}

TEST_F(TweenManagerTest, KillByTargetTakesOnlyThatTargetsTweens) {
    SceneObject* a = Make("a");
    SceneObject* b = Make("b");
    auto* tint = a->AddComponent<Tinted>();
    int completed = 0;
    DOMoveX(&a->transform(), 5, 1).OnComplete([&] { ++completed; });
    DOScale(&a->transform(), 2, 1);
    DOFade(tint, &tint->color, 0, 1);
    DOMoveX(&b->transform(), 5, 1);
    Seconds(0.2);
    // The move and the scale belong to the transform. The fade belongs to the component, although
    // both sit on the same object, so it is not counted here.
    EXPECT_EQ(DOKill(&a->transform()), 2);
    EXPECT_EQ(DOKill(tint), 1);  // field tweens go by their owner
    EXPECT_FALSE(IsTweening(&a->transform()));
    EXPECT_TRUE(IsTweening(&b->transform()));
    Seconds(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(b->transform().position().x, 5);
    EXPECT_LT(a->transform().position().x, 5);
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesGameClockTweensOnly) {
    float game = 0, real = 0;
    DOFloat(nullptr, &game, 1, 1).SetEase(Ease::Linear);
    DOFloat(nullptr, &real, 1, 1).SetEase(Ease::Linear).SetRealClock();
    Time::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_EQ(game, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    Time::SetTimeScale(2);
    Seconds(0.25);
    // A quarter of a second at scale 2 is half a second of game time, while the real clock adds
    // only its own 0.25 to the 0.5 from before.
    EXPECT_NEAR(game, 0.5f, 1e-4f);
    EXPECT_NEAR(real, 0.75f, 1e-4f);
}

TEST_F(TweenManagerTest, PlaybackSpeedCanChangeWhileRunning) {
    float v = 0;
    int completed = 0;
    Tween t = DOFloat(nullptr, &v, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Seconds(0.5);
    t.SetSpeed(2);
    Seconds(0.1);
    // The first half second gives 0.5, and 0.1 s at double speed adds 0.2. A new speed applies
    // from now on and does not rescale the time already played.
    EXPECT_NEAR(v, 0.7f, 1e-4f);
    EXPECT_EQ(completed, 0);
    // At double speed this covers the remaining 0.3.
    Seconds(0.15);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, PauseAndResume) {
    float v = 0;
    Tween t = DOFloat(nullptr, &v, 1, 1).SetEase(Ease::Linear);
    Seconds(0.25);
    t.Pause();
    // A paused tween still holds its record and can resume; only IsPlaying tells it from a running
    // one.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Seconds(1);
    EXPECT_NEAR(v, 0.25f, 1e-4f);
    t.Play();
    Seconds(0.25);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
}

TEST_F(TweenManagerTest, CallbacksRunStartUpdatesThenCompleteAndMayChainTweens) {
    std::vector<std::string> log;
    float v = 0, next = 0;
    DOFloat(nullptr, &v, 1, 0.05f)  // three frames
        .SetDelay(0.05f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] {
            log.push_back("complete");
            // Makes a tween while the manager is still in its pass over the tweens, so creation
            // must work at that point too.
            DOFloat(nullptr, &next, 1, 0.1f).OnComplete([&] { log.push_back("next"); });
        });
    // The delay lasts three frames, so nothing may be logged after two.
    Frames(2);
    EXPECT_TRUE(log.empty());
    Seconds(0.5);
    // Starts on frame 3 at progress 0, then three frames of play, the last one finishing.
    std::vector<std::string> want{"start",  "update",   "update", "update",
                                  "update", "complete", "next"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(next, 1);
}

TEST_F(TweenManagerTest, TweenOfADestroyedOwnerIsDroppedSilently) {
    SceneObject* o = Make();
    auto* tint = o->AddComponent<Tinted>();
    int calls = 0;
    DOFade(tint, &tint->color, 0, 1).OnComplete([&] { ++calls; });
    DOMoveY(&o->transform(), 3, 1).OnUpdate([&] { ++calls; });
    DelayedCall(
        0.5f, [&] { ++calls; }, tint);
    Seconds(0.1);
    // OnUpdate has been counting up to here, so the count starts again and covers only calls made
    // after the owner is gone.
    calls = 0;
    world.DestroyImmediate(o);  // memory freed now; ASan sees any later write
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

// What a callback changes reaches the tweens after it in the same frame's pass, exactly as if
// it had been changed just before the frame: speed, easing, pause, kill, loops, and the death
// of a later tween's owner (freed at once: ASan sees a late write). Tweens 1 to 7 are alike
// (field, easing, no callback), the kind the pass plays in one loop.
TEST_F(TweenManagerTest, ChangesMadeByACallbackReachLaterTweensInTheSameFrame) {
    struct Fields : Component {
        RT_COMPONENT(Fields)
        float v[8] = {};
    };
    // Plays one scenario twice over, with the changes made either just before a frame or by the
    // first tween's callback during it, and returns all recorded fields frame after frame. The
    // first tween is created first, so its callback runs ahead of the tweens it changes.
    auto play = [](bool fromCallback) {
        World w;
        auto* fields = w.CreateObject("fields")->AddComponent<Fields>();
        SceneObject* doomed = w.CreateObject("doomed");
        auto* other = doomed->AddComponent<Fields>();
        std::vector<Tween> t;
        int frame = 0;
        // Tween 1 is left alone, so its field also shows that changes to its neighbours do not
        // leak into it.
        auto change = [&] {
            t[2].SetSpeed(2);
            t[3].SetEase(Ease::InQuad);
            t[4].Pause();
            t[5].Kill();
            t[6].SetLoops(-1, LoopType::Yoyo);
        };
        // This tween lasts 120 frames, so its callback is still running at frames 10 and 20. It
        // captures `frame` by reference and reads the number the loop below has just set.
        t.push_back(DOFloat(fields, &fields->v[0], 1, 2).OnUpdate([&] {
            if (fromCallback && frame == 10) change();
            if (fromCallback && frame == 20) w.DestroyImmediate(doomed);
        }));
        for (int i = 1; i < 7; ++i)
            t.push_back(
                DOFloat(fields, &fields->v[i], float(i), 0.25f + 0.05f * float(i)).SetLoops(3));
        t.push_back(DOFloat(other, &other->v[0], 1, 1));
        std::vector<float> seen;
        for (frame = 1; frame <= 60; ++frame) {
            if (!fromCallback && frame == 10) change();
            if (!fromCallback && frame == 20) w.DestroyImmediate(doomed);
            w.Step(1.0 / 60);
            // Only the surviving component is recorded, because the other one's memory is gone
            // after frame 20.
            seen.insert(seen.end(), std::begin(fields->v), std::end(fields->v));
        }
        return seen;
    };
    const std::vector<float> before = play(false), during = play(true);
    ASSERT_EQ(before.size(), during.size());
    // Compares bit patterns, so even a rounding difference counts. Eight floats are stored per
    // frame: index 75 is frame 75 / 8 + 1 = 10, field 75 % 8 = 3.
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(std::bit_cast<uint32_t>(before[i]), std::bit_cast<uint32_t>(during[i]))
            << "frame " << i / 8 + 1 << " field " << i % 8;
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    // On the real clock the call still comes due although the time scale is zero.
    DelayedCall(0.5f, [&] { ++calls; }).SetRealClock();
    Time::SetTimeScale(0);
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    // 27 + 6 = 33 frames have now passed, just over the 30 of the delay.
    Seconds(0.1);
    EXPECT_EQ(calls, 1);
    Seconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenManagerTest, RelativeAndFrom) {
    float rel = 1, from = 5;
    DOFloat(nullptr, &rel, 2, 1).SetRelative();
    // From() swaps the ends: the given 0 becomes the start and the current 5 becomes the goal.
    DOFloat(nullptr, &from, 0, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(from, 0);  // jumps to the given value at once
    Seconds(0.5);
    EXPECT_NEAR(from, 2.5f, 1e-4f);
    Seconds(0.5);
    // A relative goal is added to the starting value, so this ends at 1 + 2.
    EXPECT_EQ(rel, 3);
    EXPECT_EQ(from, 5);
}

TEST_F(TweenManagerTest, PoolIsReusedAndGrowsOnlyWhenFull) {
    TweenManager& m = TweenManager::Get();
    const size_t pool = m.PoolSize();
    // Sized once up front, because the tweens hold pointers to the elements and a resize would
    // leave those dangling.
    std::vector<float> values(pool + 10);
    for (int round = 0; round < 3; ++round) {
        // Fills the pool exactly. Records that were not handed back would force it to grow in the
        // next round.
        for (size_t i = 0; i < pool; ++i) DOFloat(nullptr, &values[i], 1, 0.1f);
        Seconds(0.2);
    }
    EXPECT_EQ(m.PoolSize(), pool);
    for (auto& v : values) DOFloat(nullptr, &v, 2, 0.1f);
    EXPECT_GT(m.PoolSize(), pool);
    Seconds(0.2);
    // Tweens created before the pool grew must still reach their end value afterwards.
    for (auto& v : values) EXPECT_EQ(v, 2);
}

TEST_F(TweenManagerTest, EachWorldHasItsOwnManager) {
    float v = 0;
    Tween t = DOFloat(nullptr, &v, 1, 1);
    TweenManager* first = &TweenManager::Get();
    {
        // While it lives, the inner world is the current one. Find() gives null until something
        // asks for a manager, whereas Get() creates it.
        World inner;
        EXPECT_EQ(TweenManager::Find(), nullptr);
        EXPECT_FALSE(t.IsActive());  // handles do not cross worlds
        EXPECT_NE(&TweenManager::Get(), first);
    }
    EXPECT_EQ(TweenManager::Find(), first);
    EXPECT_TRUE(t.IsActive());
    // The manager survives scene loads.
    world.scenes().Register(0, "zero", [](World&) {});
    // The tween is still under way here, so its value reaching 1 later shows that running tweens
    // survive the load along with the manager.
    world.scenes().LoadScene(0);
    Seconds(1.1);
    EXPECT_EQ(TweenManager::Find(), first);
    EXPECT_EQ(v, 1);
}

}  // namespace
}  // namespace rt::testing

namespace rt::testing {
namespace {

TEST_F(TweenManagerTest, CallbackCapturesLiveInsideTheTweenAndAreReleasedWithIt) {
    auto token = std::make_shared<int>(7);
    float v = 0;
    int seen = 0;
    DOFloat(nullptr, &v, 1, 0.1f).OnComplete([token, &seen] { seen = *token; });
    // One reference is the local token and the other is the copy captured in the callback.
    EXPECT_EQ(token.use_count(), 2);
    Seconds(0.2);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(token.use_count(), 1);  // the finished record dropped its capture

    TweenCallback a([token] {});
    TweenCallback b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    // Still 2 after the move: the capture was handed over, as a copy left behind in `a` would make
    // it 3.
    EXPECT_EQ(token.use_count(), 2);
    b.Reset();
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace rt::testing
