/*
 * Checks a camera's conversions between world points, screen points and rays, the choice of the
 * main camera, and the view matrix it keeps. The conversion tests run once in perspective and once
 * orthographic, on a camera the fixture poses before each test; several go out and back, so an
 * error in either direction shows as a distance from the starting point. The view test makes a
 * chain of changes to the camera and its parents and compares the matrix with one built from
 * scratch after each step.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/world.h"
#include "platform/window/screen.h"

namespace rt {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraConversions : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // The expected values below follow from this size: the centre of 540 by 960 is (270, 480).
        // The camera stands off the origin and is turned about two axes, so a swapped axis or a
        // lost sign can't cancel out.
        Screen::SetSize(540, 960);
        auto* o = world.CreateObject("cam");
        o->transform().SetPosition({1, 6, -8});
        o->transform().SetEulerAngles({30, 15, 0});
        cam = o->AddComponent<Camera>();
        cam->orthographic = GetParam();
        cam->orthographicSize = 7;
        cam->fieldOfView = 50;
    }
    World world;
    Camera* cam = nullptr;
};

TEST_P(CameraConversions, ScreenToWorldAndBack) {
    const Vec3 points[] = {{0, 0, 0}, {3, -1, 10}, {-4, 2, 25}, {0.5f, 7, 3}};
    for (Vec3 p : points) {
        // The z of a screen point is the distance ahead of the camera, and the way back needs it
        // to pick one point on the line of sight.
        Vec3 s = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
    }
    const Vec3 screens[] = {{0, 0, 5}, {540, 960, 12}, {270, 480, 1}, {100, 800, 40}};
    for (Vec3 s : screens)
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 0.05f);
}

TEST_P(CameraConversions, CentreAheadAndRightIsRight) {
    const Transform* t = cam->transform();
    Vec3 ahead = t->position() + t->forward() * 10;
    ExpectNear(cam->WorldToScreenPoint(ahead), {270, 480, 10}, 0.05f);
    Vec3 right = ahead + t->right() * 2;
    EXPECT_GT(cam->WorldToScreenPoint(right).x, 270);
    Vec3 up = ahead + t->up() * 2;
    EXPECT_GT(cam->WorldToScreenPoint(up).y, 480);
}

TEST_P(CameraConversions, RayThroughAScreenPointHitsItsWorldPoint) {
    Vec3 target{2, 0, 12};
    Vec3 s = cam->WorldToScreenPoint(target);
    Vec3 o, d;
    cam->ScreenPointToRay({s.x, s.y}, o, d);
    EXPECT_NEAR(d.Length(), 1, 1e-4f);
    // The dot product is the distance along the ray only because d has length 1, as just checked.
    // This gives the point of the ray nearest the target, which must be the target itself.
    Vec3 onRay = o + d * Dot(target - o, d);
    ExpectNear(onRay, target, 5e-3f);
}

TEST_P(CameraConversions, LensShiftMovesThePictureAndConversionsFollow) {
    cam->lensShift = {0.25f, -0.1f};
    const Transform* t = cam->transform();
    // A shift counts in halves of the screen: 0.25 * 270 moves the centre 67.5 pixels right to
    // 337.5, and -0.1 * 480 moves it 48 down to 432.
    ExpectNear(cam->WorldToScreenPoint(t->position() + t->forward() * 10),
               {270 + 0.25f * 270, 480 - 0.1f * 480, 10}, 0.05f);
    const Vec3 points[] = {{3, -1, 10}, {-4, 2, 25}};
    for (Vec3 p : points) ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 2e-3f);
}

// Bool() supplies false and true, which SetUp hands to orthographic, so true is the case named
// Ortho.
INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrtho, CameraConversions, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ortho" : "Perspective"; });

TEST(CameraMain, LowestDepthAmongEnabledCameras) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Camera>();
    auto* b = world.CreateObject("b")->AddComponent<Camera>();
    a->depth = 1;
    b->depth = -1;
    EXPECT_EQ(Camera::main(), b);
    // An inactive object and a disabled component both take a camera out of the choice; with none
    // left the answer is null, which callers must expect.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// The view a camera would make from scratch.
Mat4 FreshView(const Transform& t) {
    // Position and rotation are taken in world space and the scale is left at one, so a scaled
    // parent moves the camera but never stretches its view.
    Mat4 v = Mat4::TRS(t.position(), t.rotation(), Vec3::One()).Inverse();
    // Forward is +Z in the world while the view looks down -Z, so the row that yields z changes
    // sign.
    for (int c = 0; c < 4; ++c) v.at(2, c) = -v.at(2, c);
    return v;
}

void ExpectSameBits(const Mat4& a, const Mat4& b) {
    // Equality is exact, with no tolerance: the camera has to reach its view by the same float
    // arithmetic as FreshView.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.m[i], b.m[i]) << "element " << i;
}

TEST(CameraView, KeptViewFollowsEveryChangeAboveAndIsNotShared) {
    World world;
    SceneObject* top = world.CreateObject("top");
    SceneObject* mid = world.CreateObject("mid", top);
    SceneObject* other = world.CreateObject("other");
    other->transform().SetLocalPosition({5, 0, 5});
    SceneObject* o = world.CreateObject("cam", mid);
    auto* cam = o->AddComponent<Camera>();
    Transform& t = o->transform();
    // The changes pile up and none is undone, so each one starts from a view already kept for the
    // state before it. The empty first entry checks the view before anything has moved.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            t.SetLocalPosition({1, 6, -8});
        },
        [&] {
            t.SetLocalEulerAngles({30, 15, 0});
        },
        [&] {
            mid->transform().SetLocalRotation(Quat::Euler({0, 40, 5}));
        },
        [&] {
            top->transform().SetLocalPosition({-3, 2, 11});
        },
        [&] {
            top->transform().SetLocalScale({2, 2, 2});
        },
        [&] {
            mid->transform().SetPosition({0.5f, 1, 2});
        },
        [&] { o->SetParent(other, true); },
        [&] {
            other->transform().SetLocalEulerAngles({0, -70, 0});
        },
        [&] { o->SetParent(nullptr, false); },
        [&] {
            t.Translate({0, 0, 3});
        },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        ExpectSameBits(cam->worldToCameraMatrix(), FreshView(t));
        ExpectSameBits(cam->worldToCameraMatrix(), FreshView(t));  // and from the kept one
    }
    // A copy placed elsewhere works out its own view.
    SceneObject* copy = world.Instantiate(o, other, false);
    Camera* camCopy = copy->GetComponent<Camera>();
    ASSERT_TRUE(camCopy);
    ExpectSameBits(camCopy->worldToCameraMatrix(), FreshView(copy->transform()));
    // Working out the copy's view must leave the original's as it was.
    ExpectSameBits(cam->worldToCameraMatrix(), FreshView(t));
}

}  // namespace
}  // namespace rt
