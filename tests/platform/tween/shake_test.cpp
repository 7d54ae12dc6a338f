/*
 * Covers shaking at two levels. ShakePath plays a whole position shake in a world of its own and
 * records where the transform stood after each frame, which lets tests compare seeds and fading.
 * The last test drives a ShakeWalk directly, without a world or manager, to look at the heading of
 * each segment.
 */
#include "platform/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween/tween_fixture.h"

namespace rt::testing {
namespace {

using ShakeTest = TweenTest;

// The world has to exist before the seed is set, because TweenManager::Get() answers for the
// current world. The shake lasts 60 frames, and the two extra ones show that the transform then
// stays put.
std::vector<Vec3> ShakePath(uint32_t seed, bool fadeOut = true) {
    World w;
    TweenManager::Get().SetShakeSeed(seed);
    Transform& t = w.CreateObject("cam")->transform();
    t.SetLocalPosition({1, 2, 3});
    DOShakePosition(&t, 1, Vec3{0.5f, 0.5f, 0}, 12, 90, fadeOut);
    std::vector<Vec3> path;
    for (int i = 0; i < 62; ++i) {
        w.Step(1.0 / 60);
        path.push_back(t.localPosition());
    }
    return path;
}

TEST_F(ShakeTest, WalksWithinItsStrengthAndEndsExactlyAtTheStart) {
    std::vector<Vec3> path = ShakePath(7);
    float farthest = 0;
    for (auto& p : path) {
        Vec3 off = p - Vec3{1, 2, 3};
        EXPECT_LE(std::fabs(off.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(off.y), 0.5f + 1e-5f);
        EXPECT_EQ(off.z, 0);  // no strength on z
        farthest = std::max(farthest, off.Length());
    }
    EXPECT_GT(farthest, 0.2f);
    // Index 59 holds the position after the 60th step, which is the end of the one second shake.
    EXPECT_EQ(path[59], Vec3(1, 2, 3));
    EXPECT_EQ(path.back(), Vec3(1, 2, 3));
}

TEST_F(ShakeTest, FadesOutAndIsRepeatableForASeed) {
    std::vector<Vec3> a = ShakePath(7), b = ShakePath(7), c = ShakePath(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto peak = [](const std::vector<Vec3>& p, int from, int to) {
        float m = 0;
        for (int i = from; i < to; ++i) m = std::max(m, Distance(p[size_t(i)], {1, 2, 3}));
        return m;
    };
    // Compares the last quarter with the first. The late range stops short of index 59, where the
    // shake is already back at rest.
    EXPECT_LT(peak(a, 45, 59), peak(a, 0, 15));
    std::vector<Vec3> steady = ShakePath(7, false);
    // With the same seed and no fading, the late part must swing wider, so the drop above comes
    // from the fade.
    EXPECT_GT(peak(steady, 45, 59), peak(a, 45, 59));
}

TEST_F(ShakeTest, KilledWithCompleteReturnsToTheStart) {
    Transform& t = Make()->transform();
    t.SetLocalPosition({0, 5, 0});
    Tween s = DOShakePosition(&t, 2, 1.0f);
    Seconds(0.3);
    EXPECT_NE(t.localPosition(), Vec3(0, 5, 0));
    s.Complete();
    EXPECT_EQ(t.localPosition(), Vec3(0, 5, 0));
}

// Each new heading leaves roughly opposite the last one: turned from it by up to the
// randomness, and by more than nothing when there is some.
TEST(ShakeWalkTest, EachHeadingTurnsFromTheOppositeOfTheLastByAtMostTheRandomness) {
    for (float randomness : {0.0f, 30.0f, 90.0f, 180.0f}) {
        ShakeWalk w;
        w.points = 400;
        w.randomness = randomness;
        w.seed = 11;
        w.Reset();
        Vec3 last = w.dir;
        float widest = 0;
        for (int seg = 1; seg <= w.points - 2; ++seg) {
            // Samples the middle of each segment in turn. Going one segment at a time keeps `last`
            // the direct predecessor of the new heading.
            w.OffsetAt((float(seg) + 0.5f) / float(w.points));
            ASSERT_EQ(w.segment, seg);
            EXPECT_NEAR(w.dir.Length(), 1, 1e-5f) << randomness;
            // Rounding can push the dot product just past 1, where acos would give NaN, hence the
            // clamp.
            const float turn = std::acos(std::clamp(Dot(w.dir, -last), -1.0f, 1.0f)) / kDeg2Rad;
            EXPECT_LE(turn, randomness + 0.05f) << randomness << " at " << seg;
            widest = std::max(widest, turn);
            last = w.dir;
        }
        if (randomness > 0) {
            // Guards against a walk that stays under the limit only because it hardly turns at
            // all.
            EXPECT_GT(widest, randomness / 3) << randomness;
        }
    }
}

}  // namespace
}  // namespace rt::testing
