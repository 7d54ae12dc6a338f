/*
 * Checks quaternion conventions, Euler conversions and the TRS matrix by comparing results reached
 * by two routes. Angles are in degrees. Rotations are often judged by the vectors they turn or by
 * the angle between them, since different Euler triples can describe one rotation.
 */
#include "platform/math/quat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

void ExpectNear(rt::Vec3 a, rt::Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quat, AxesFollowTheHandedness) {
    // Yaw turns forward toward right, pitch tips forward down, roll tips right up.
    ExpectNear(rt::Quat::Euler(0, 90, 0) * rt::Vec3::Forward(), rt::Vec3::Right());
    ExpectNear(rt::Quat::Euler(90, 0, 0) * rt::Vec3::Forward(), {0, -1, 0});
    ExpectNear(rt::Quat::Euler(0, 0, 90) * rt::Vec3::Right(), rt::Vec3::Up());
}

TEST(Quat, EulerAppliesZThenXThenY) {
    rt::Quat q = rt::Quat::Euler(30, 40, 50);
    // The rightmost factor acts on a vector first, so this product turns 50 about forward, then 30
    // about right, then 40 about up.
    rt::Quat composed = rt::Quat::AngleAxis(40, rt::Vec3::Up()) *
                        rt::Quat::AngleAxis(30, rt::Vec3::Right()) *
                        rt::Quat::AngleAxis(50, rt::Vec3::Forward());
    EXPECT_LT(rt::AngleBetween(q, composed), 1e-2f);
}

// The interface reads only the z angle: it must be the very bits EulerAngles gives.
TEST(Quat, EulerZIsExactlyTheZOfEulerAngles) {
    const float nan = std::nanf("");
    const rt::Quat cases[] = {
        rt::Quat{},
        {0, 0, 0, -1},
        {-0.0f, 0, -0.0f, 1},
        {0, 0, 0, 1e-20f},
        {0, 0, 0, 0},
        {0, 0, 0, 1e30f},
        {0, 0, 0, nan},
        rt::Quat::Euler({0, 0, 30}),
        rt::Quat::Euler({0, 0, -170}),
        rt::Quat::Euler({10, 20, 30}),
        rt::Quat::Euler({90, 0, 45}),  // gimbal lock: z folds into y
        rt::Quat::Euler({0, 180, 359.99f}),
        {0.1f, -0.2f, 0.3f, 2.0f},  // not normalised
    };
    for (const rt::Quat& q : cases) {
        const float z = q.EulerZ(), want = q.EulerAngles().z;
        // Comparing bytes lets a NaN match the same NaN and tells -0 from 0, neither of which a
        // float comparison does.
        EXPECT_EQ(std::memcmp(&z, &want, sizeof z), 0)
            << q.x << " " << q.y << " " << q.z << " " << q.w << ": " << z << " vs " << want;
    }
}

TEST(Quat, EulerAnglesRoundTrip) {
    // The numbers are compared without wrapping, so the angles stay within 0 to 360 and the x
    // angles keep clear of 90 and 270, where the triple is not unique.
    const rt::Vec3 cases[] = {{0, 0, 0},      {10, 20, 30},  {359, 1, 180}, {45, 300, 10},
                              {80, 170, 250}, {300, 45, 90}, {0, 270, 0}};
    for (rt::Vec3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(rt::Quat::Euler(e).EulerAngles(), e, 2e-2f);
    }
}

TEST(Quat, StraightUpOrDownStillGivesTheSameRotation) {
    for (rt::Vec3 e : {rt::Vec3{90, 30, 20}, rt::Vec3{270, 10, 40}}) {
        rt::Quat q = rt::Quat::Euler(e);
        rt::Vec3 back = q.EulerAngles();
        // With x at 90 or 270, y and z turn about one shared axis, so the triple comes back
        // changed: z is 0 and y carries the whole turn. That leaves the rotation itself to
        // compare.
        EXPECT_LT(rt::AngleBetween(q, rt::Quat::Euler(back)), 0.1f);
        EXPECT_NEAR(back.z, 0, 1e-3f);
    }
}

TEST(Quat, LookRotationAndSlerp) {
    rt::Vec3 dir = rt::Vec3{1, 1, 1}.Normalized();
    rt::Quat q = rt::Quat::LookRotation(dir);
    ExpectNear(q * rt::Vec3::Forward(), dir);
    EXPECT_NEAR(Dot(q * rt::Vec3::Right(), rt::Vec3::Up()), 0, 1e-4f);  // no roll
    rt::Quat half = rt::Slerp(rt::Quat::Identity(), rt::Quat::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(rt::AngleBetween(half, rt::Quat::Euler(0, 45, 0)), 0, 1e-2f);
}

TEST(Mat4, InverseUndoesTRS) {
    rt::Mat4 m = rt::Mat4::TRS({1, 2, 3}, rt::Quat::Euler(10, 20, 30), {2, 3, 4});
    rt::Vec3 p{-4, 5, 0.5f};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    // A vector ignores the translation: {1, 0, 0} is scaled by 2 on x, then rotated.
    ExpectNear(m.MultiplyVector({1, 0, 0}), rt::Quat::Euler(10, 20, 30) * rt::Vec3{2, 0, 0});
}

}  // namespace
