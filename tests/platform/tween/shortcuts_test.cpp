/*
 * Runs the DO* shortcuts on real transforms and on plain component fields, then reads the result
 * after a set number of frames. The cases centre on conversions that are easy to get wrong: world
 * against local space, full turns against the short way round, and relative loops. Where a value
 * is checked partway, the ease is set to linear so that it follows from simple proportion.
 */
#include "platform/tween/shortcuts.h"

#include "platform/tween/tween_fixture.h"

namespace rt::testing {
namespace {

using ShortcutsTest = TweenTest;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(ShortcutsTest, WorldAndLocalMovesUnderAMovedParent) {
    SceneObject* parent = Make("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    SceneObject* child = world.CreateObject("child", parent);
    child->transform().SetLocalPosition({1, 1, 1});
    // Each of these three tweens drives one axis of the same position, so they can run together
    // only if none of them overwrites the other two.
    DOMoveX(&child->transform(), 20, 1);  // world x: local x = (20 - 10) / 2
    DOLocalMoveY(&child->transform(), 4, 1);
    DOLocalMoveZ(&child->transform(), -1, 1);
    Seconds(1);
    ExpectNear(child->transform().localPosition(), {5, 4, -1});
    // The parent's scale of 2 doubles the local y and z, so 4 and -1 become 8 and -2 in the world.
    ExpectNear(child->transform().position(), {20, 8, -2});

    // Tweens run in the order they were made: the move writes after the parent's scale.
    DOScale(&parent->transform(), 1, 0.5f);
    DOMove(&child->transform(), {0, 0, 0}, 0.5f);
    Seconds(0.5);
    ExpectNear(child->transform().position(), {0, 0, 0});
    EXPECT_EQ(parent->transform().localScale(), Vec3(1, 1, 1));
    DOLocalMove(&child->transform(), {1, 2, 3}, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(child->transform().localPosition(), Vec3(1, 2, 3));
}

TEST_F(ShortcutsTest, FullTurnModeAccumulatesBeyond360AndFastModeTakesTheShortWay) {
    Transform& spin = Make("spin")->transform();
    Transform& fast = Make("fast")->transform();
    DORotate(&spin, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    DORotate(&fast, {0, 720, 0}, 1).SetEase(Ease::Linear);  // 720 is where it already is
    Seconds(0.25);
    ExpectNear(spin.forward(), {0, 0, -1});  // half a turn after a quarter of the time
    ExpectNear(fast.forward(), {0, 0, 1});
    Frames(20);
    // By now 15 + 20 = 35 frames have run, and 35/60 of 720 is 420. That is 60 degrees past a full
    // turn, so forward is (sin 60, 0, cos 60).
    ExpectNear(spin.forward(), {0.8660254f, 0, 0.5f});  // 420 degrees
    Frames(25);
    ExpectNear(spin.forward(), {0, 0, 1});

    // Fast from 0 to 350 goes back through 355, not forward through 175.
    Transform& near = Make("near")->transform();
    DOLocalRotate(&near, {0, 350, 0}, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // The short way is -10 degrees, so halfway the angle is -5, which reads back as 355.
    EXPECT_NEAR(near.localEulerAngles().y, 355, 0.05f);
    Seconds(0.5);
    EXPECT_NEAR(near.localEulerAngles().y, 350, 0.05f);
}

TEST_F(ShortcutsTest, FullTurnModeLandsOnTheSameOrientationAsEulerAngles) {
    Transform& t = Make()->transform();
    DOLocalRotate(&t, {30, 200, -10}, 0.5f, RotateMode::FastBeyond360);
    Seconds(0.5);
    // Compares the angle between the rotations, because a quaternion and its negation stand for
    // the same orientation.
    EXPECT_LT(AngleBetween(t.localRotation(), Quat::Euler(30, 200, -10)), 0.05f);
}

TEST_F(ShortcutsTest, EndlessRelativeSpinKeepsTurning) {
    Transform& t = Make()->transform();
    DORotate(&t, {0, 0, 360}, 2, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Seconds(10.5);  // five turns and a quarter
    // Every loop adds 360 degrees in 2 seconds. After 10.5 seconds that is 5.25 turns, and the
    // quarter left over is 90 degrees.
    EXPECT_NEAR(t.eulerAngles().z, 90, 0.1f);
}

TEST_F(ShortcutsTest, ColourAlphaAndFieldOfView) {
    SceneObject* o = Make();
    auto* tint = o->AddComponent<Tinted>();
    tint->color = Color(1, 0, 0, 1);
    DOColor(tint, &tint->color, Color(0, 0, 1, 0.5f), 1).SetEase(Ease::Linear);
    DOFieldOfView(tint, &tint->fov, 30, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(tint->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tint->color.b, 0.5f, 1e-4f);
    // Alpha goes from 1 to 0.5, so it is 0.75 at the middle; the field of view starts at its
    // default of 60 and is halfway to 30.
    EXPECT_NEAR(tint->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(tint->fov, 45, 1e-3f);
    Seconds(0.5);
    EXPECT_EQ(tint->color, Color(0, 0, 1, 0.5f));
    DOFade(tint, &tint->color, 0, 0.5f);  // alpha alone
    Seconds(0.5);
    EXPECT_EQ(tint->color, Color(0, 0, 1, 0));
}

TEST_F(ShortcutsTest, NullTargetsGiveInertTweens) {
    // The chained setters must also accept the inert tween, since callers write the chain without
    // checking the target first.
    Tween t = DOMoveY(nullptr, 1, 1).SetDelay(1).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(DOFloat(nullptr, nullptr, 1, 1).IsActive());
    EXPECT_EQ(DOKill(nullptr), 0);
}

}  // namespace
}  // namespace rt::testing
