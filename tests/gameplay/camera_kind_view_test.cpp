// What each camera kind shows: the flat view keeps the ball in the middle of the road it
// looks along and draws the discs behind the camera's plane; the inverted view keeps the
// ball as clear of the fog as the chase view and lit on the face it shows.
#include "gameplay/camera_kind_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/listener_manager.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/world.h"
#include "platform/window/screen.h"

namespace {

constexpr double kStep = 1.0 / 60;

class CameraKindViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ListenerManager::InitListeners();
        rt::RenderSettings::fogStartDistance = 30;
        rt::RenderSettings::fogEndDistance = 85;
        world.BeginBuild();
        ball = world.CreateObject("Player");
        rt::SceneObject* camObj = world.CreateObject("Main Camera");
        cam = camObj->AddComponent<rt::Camera>();
        cam->orthographicSize = 9;
        cam->farClipPlane = 200;
        rig = camObj->AddComponent<SmoothCamera2D>();
        rig->target = ball;
        rt::SceneObject* lightObj = world.CreateObject("Directional Light");
        lightObj->transform().SetEulerAngles({55, -30, 0});
        light = lightObj->AddComponent<rt::Light>();
        world.EndBuild();
        world.Step(kStep);
    }
    void TearDown() override {
        ListenerManager::InitListeners();
        rt::Screen::SetSize(540, 960);
    }
    // The kind chosen and settled: the camera has caught up with the ball sideways.
    void Choose(CHALLENGE_CAMERA kind) {
        ListenerManager::onClickedChallengeCameraType->Invoke(kind);
        for (int i = 0; i < 120; ++i) {
            world.Step(kStep);
            rig->DOUpdate();
        }
    }
    rt::Vec3 camForward() { return cam->transform()->rotation() * rt::Vec3{0, 0, 1}; }
    float ballDistance() {
        return (ball->transform().position() - cam->transform()->position()).Length();
    }

    rt::World world;
    rt::SceneObject* ball = nullptr;
    rt::Camera* cam = nullptr;
    rt::Light* light = nullptr;
    SmoothCamera2D* rig = nullptr;
};

TEST_F(CameraKindViewTest, FlatViewCentresTheBallAndDrawsTheDiscsBehindTheCamerasPlane) {
    const int sizes[][2] = {{540, 960}, {1080, 1920}, {1920, 1080}};
    for (auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
        rt::Screen::SetSize(s[0], s[1]);
        Choose(CHALLENGE_CAMERA::CAMERA_ORTHO);
        ASSERT_TRUE(cam->orthographic);
        const rt::Vec3 v = cam->WorldToViewportPoint(ball->transform().position());
        EXPECT_NEAR(v.x, 0.5f, 0.01f);
        EXPECT_NEAR(v.y, 0.5f + CameraKindView::kFlatBallHeight / 2, 0.01f);
        // The road at the bottom edge lies behind the camera's plane (a flat view shows
        // it all the same): the near plane lets it through instead of cutting the discs.
        const float camZ = cam->transform()->position().z;
        const rt::Vec3 bottom = cam->WorldToViewportPoint({0, 0, camZ - 3});
        EXPECT_GT(bottom.y, 0.0f);
        EXPECT_LT(bottom.z, 0.3f);
        EXPECT_GT(bottom.z, cam->nearClipPlane);
    }
}

TEST_F(CameraKindViewTest, InvertedViewPushesTheFogBackAndLightsTheSideItSees) {
    Choose(CHALLENGE_CAMERA::NORMAL);
    const float chaseClear = rt::RenderSettings::fogStartDistance - ballDistance();
    EXPECT_GT(rt::Dot(light->direction(), camForward()), 0.0f);  // shines past the camera

    const float chaseFov = cam->fieldOfView;

    Choose(CHALLENGE_CAMERA::CAMERA_INVERT);
    EXPECT_NEAR(rt::RenderSettings::fogStartDistance - ballDistance(), chaseClear, 0.5f);
    EXPECT_GT(rt::Dot(light->direction(), camForward()), 0.0f);
    // Narrower, so the far ball shows larger, and shifted, so it stays where the wider view
    // had it.
    EXPECT_LT(cam->fieldOfView, chaseFov);
    rt::SceneObject* wideObj = world.CreateObject("Wide");
    wideObj->transform().SetPosition(cam->transform()->position());
    wideObj->transform().SetRotation(cam->transform()->rotation());
    rt::Camera* wide = wideObj->AddComponent<rt::Camera>();
    wide->fieldOfView = chaseFov;
    const rt::Vec3 ballAt = ball->transform().position();
    EXPECT_NEAR(cam->WorldToViewportPoint(ballAt).y, wide->WorldToViewportPoint(ballAt).y, 0.005f);
    EXPECT_NEAR(cam->WorldToViewportPoint(ballAt).x, 0.5f, 0.005f);

    // Back to the chase view: the scene's own values again.
    Choose(CHALLENGE_CAMERA::NORMAL);
    EXPECT_FLOAT_EQ(rt::RenderSettings::fogStartDistance, 30);
    EXPECT_FLOAT_EQ(rt::RenderSettings::fogEndDistance, 85);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.3f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, chaseFov);
    EXPECT_EQ(cam->lensShift.x, 0.0f);
    EXPECT_EQ(cam->lensShift.y, 0.0f);
    const rt::Vec3 e = light->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 55, 1e-3);
    EXPECT_NEAR(std::remainder(e.y + 30, 360.0f), 0, 1e-3);
}

}  // namespace
