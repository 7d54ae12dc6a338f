/*
 * Runs a camera rig in a small hand-built world and checks its place, tilt, projection and
 * effects. The fixture joins a ball, a camera and a second camera used as the fever effect, then
 * steps the world once so the rig subscribes to the ListenerManager events. Tests reach the rig by
 * invoking those events or by calling its methods directly, and time advances in fixed frames of
 * 1/60 s. Several tests set the time scale to 0 to tell motion on real time from motion on game
 * time.
 */
#include "gameplay/smooth_camera_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/listener_manager.h"
#include "platform/render/camera.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"

namespace {

constexpr double kStep = 1.0 / 60;

// Tilt about X in degrees, in (-180, 180].
float TiltX(const rt::Transform& t) {
    // A reading of 336 becomes 336 - 360 = -24, so an upward tilt compares as a negative number,
    // while 24 passes unchanged.
    float x = t.eulerAngles().x;
    return x > 180 ? x - 360 : x;
}

class SmoothCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ListenerManager::InitListeners();
        // The target and the effect list are filled before EndBuild, so they are in place when the
        // first Step starts the rig.
        world.BeginBuild();
        ball = world.CreateObject("Player");
        rt::SceneObject* camObj = world.CreateObject("Main Camera");
        cam = camObj->AddComponent<rt::Camera>();
        rig = camObj->AddComponent<SmoothCamera2D>();
        rig->target = ball;
        fever = camObj->AddComponent<rt::Camera>();  // any component stands for an effect
        rig->feverEffects.push_back(fever);
        world.EndBuild();
        world.Step(kStep);  // starts the rig: it listens from now on
    }
    void TearDown() override { ListenerManager::InitListeners(); }

    void StepSeconds(double s) {
        // Rounding keeps a quotient such as 23.9999 from losing a frame: 0.4 s gives 24 steps, and
        // 0.42 s (25.2 frames) gives 25.
        for (int i = 0; i < int(std::lround(s / kStep)); ++i) world.Step(kStep);
    }
    rt::Transform& camT() { return *rig->transform(); }

    rt::World world;
    rt::SceneObject* ball = nullptr;
    rt::Camera* cam = nullptr;
    rt::Camera* fever = nullptr;
    SmoothCamera2D* rig = nullptr;
};

TEST_F(SmoothCameraTest, StartsAtTheNormalViewTiltedUpAndPublishesItself) {
    EXPECT_EQ(SmoothCamera2D::instance, rig);
    // Two cameras sit on this object, and the rig must have picked the first one, not the one
    // listed as an effect.
    EXPECT_EQ(rig->cam.get(), cam);
    EXPECT_NEAR(camT().position().z, -13.22f, 1e-4);
    EXPECT_NEAR(camT().position().y, 6.4f, 1e-4);
    EXPECT_NEAR(TiltX(camT()), -24, 1e-3);
    EXPECT_FALSE(fever->enabled());  // fever effects are off at start
}

TEST_F(SmoothCameraTest, FollowLagsSidewaysKeepsHeightAndSitsAFixedDepthBehind) {
    ball->transform().SetPosition({2, 3, 10});
    camT().SetPosition({0, 7, 0});
    world.Step(kStep);
    ListenerManager::doUpdateSmoothCamera->Invoke();
    rt::Vec3 p = camT().position();
    EXPECT_NEAR(p.x, 2 * 5 * kStep, 1e-4);  // one lerp step of speed x frame time
    EXPECT_NEAR(p.y, 7, 1e-5);              // the jump's tween owns the height
    EXPECT_NEAR(p.z, 10 - 13.22f, 1e-4);
    EXPECT_NEAR(TiltX(camT()), 24, 1e-3);

    // Each frame closes 5/60 = 1/12 of the remaining gap, so after 240 frames (11/12)^240 of it is
    // left, far below the tolerance.
    for (int i = 0; i < 240; ++i) {
        world.Step(kStep);
        rig->DOUpdate();
    }
    EXPECT_NEAR(camT().position().x, 2, 1e-3);
}

TEST_F(SmoothCameraTest, FollowWithoutTargetOrWithFrozenClockLeavesTheSideways) {
    camT().SetPosition({1, 7, 3});
    rig->target = nullptr;
    world.Step(kStep);
    rig->DOUpdate();
    EXPECT_EQ(camT().position(), (rt::Vec3{1, 7, 3}));

    rig->target = ball;
    ball->transform().SetPosition({4, 0, 0});
    // With no game time passing, the lerp factor is 5 x 0 = 0, so X stays at 1 although the ball
    // stands at 4.
    rt::Time::SetTimeScale(0);
    world.Step(kStep);
    rig->DOUpdate();
    EXPECT_NEAR(camT().position().x, 1, 1e-5);  // a continue moves X itself meanwhile
}

TEST_F(SmoothCameraTest, IntroTiltTakesPointEightRealSecondsEvenWithTheClockFrozen) {
    rt::Time::SetTimeScale(0);
    int updates = 0;
    bool done = false;
    // An arbitrary place away from the start view, so the checks right after the call prove that
    // DOAnimInit itself resets X and Z, before any frame runs.
    camT().SetPosition({5, 1, 1});
    rig->DOAnimInit([&] { ++updates; }, [&] { done = true; });
    EXPECT_NEAR(camT().position().z, -13.22f, 1e-4);
    EXPECT_NEAR(camT().position().x, 0, 1e-4);
    StepSeconds(0.4);
    EXPECT_FALSE(done);
    EXPECT_GT(TiltX(camT()), -24);
    EXPECT_LT(TiltX(camT()), 24);
    // 24 + 25 = 49 frames make about 0.817 s, just past the 0.8 s the tilt takes. The bound of 45
    // updates below leaves room for a few frames at either end.
    StepSeconds(0.42);
    EXPECT_TRUE(done);
    EXPECT_NEAR(TiltX(camT()), 24, 1e-3);
    EXPECT_GE(updates, 45);
}

TEST_F(SmoothCameraTest, ChallengeKindsSkipTheIntroAndAnswerAtOnce) {
    for (auto kind : {CHALLENGE_CAMERA::CAMERA_INVERT, CHALLENGE_CAMERA::CAMERA_ORTHO}) {
        rig->OnClickedChallengeCameraType(kind);
        std::vector<int> calls;
        rig->DOAnimInit([&] { calls.push_back(1); }, [&] { calls.push_back(2); });
        // Both callbacks have run before DOAnimInit returns, once each and with the update ahead
        // of the completion.
        EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    }
}

struct KindCase {
    CHALLENGE_CAMERA kind;
    bool orthographic;
    float depth;  // camera Z with the ball at Z = 0
    rt::Vec3 euler;
};

TEST_F(SmoothCameraTest, EachKindSetsItsProjectionPlaceAndRotation) {
    const KindCase cases[] = {
        {CHALLENGE_CAMERA::CAMERA_ORTHO, true, -13.22f, {24, 350, 0}},
        {CHALLENGE_CAMERA::CAMERA_INVERT, false, 30, {24, 180, 0}},
        {CHALLENGE_CAMERA::NORMAL, false, -13.22f, {24, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ListenerManager::onClickedChallengeCameraType->Invoke(c.kind);
        EXPECT_EQ(cam->orthographic, c.orthographic);
        EXPECT_NEAR(camT().position().z, c.depth, 1e-4);
        const rt::Quat want = rt::Quat::Euler(c.euler);
        const rt::Quat got = camT().rotation();
        // A quaternion and its negative describe the same rotation, so the dot product is taken
        // without its sign; a value of 1 means the rotations match.
        EXPECT_NEAR(std::fabs(want.x * got.x + want.y * got.y + want.z * got.z + want.w * got.w), 1,
                    1e-4);
        // The follow step keeps the kind.
        world.Step(kStep);
        rig->DOUpdate();
        EXPECT_EQ(cam->orthographic, c.orthographic);
        EXPECT_NEAR(camT().position().z, c.depth, 1e-4);
    }
}

TEST_F(SmoothCameraTest, FadeTiltLiftsTheViewOverTwoGameSeconds) {
    camT().SetEulerAngles({24, 0, 0});
    ListenerManager::onAnimFadeInStart->Invoke();
    StepSeconds(1.0);
    // The tilt goes from 24 to -24, which is 48 degrees in 120 frames or 0.4 a frame, so the
    // tolerance of 0.5 allows for one frame of offset.
    EXPECT_NEAR(TiltX(camT()), 0, 0.5);  // linear: half way
    StepSeconds(1.02);
    EXPECT_NEAR(TiltX(camT()), -24, 1e-3);
}

TEST_F(SmoothCameraTest, FeverSwitchesItsEffectsAndAKindChangeSwitchesThemOff) {
    ListenerManager::onFeverModeStart->Invoke();
    EXPECT_TRUE(fever->enabled());
    ListenerManager::onFeverModeEnd->Invoke();
    EXPECT_FALSE(fever->enabled());
    ListenerManager::onFeverModeStart->Invoke();
    rig->OnClickedChallengeCameraType(CHALLENGE_CAMERA::CAMERA_INVERT);
    EXPECT_FALSE(fever->enabled());
}

TEST_F(SmoothCameraTest, SceneLoadSetsTheMainFieldOfView) {
    // Moved off the expected value first, so the check can't pass on a field of view that was 70
    // already.
    cam->fieldOfView = 40;
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70);
}

TEST_F(SmoothCameraTest, ShakeRunsOnRealTimeAndEndsWhereItBegan) {
    rt::Time::SetTimeScale(0);
    camT().SetPosition({1, 6, -4});
    bool done = false;
    rig->DOShake().OnComplete([&] { done = true; });
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_NE(camT().position(), (rt::Vec3{1, 6, -4}));
    // 2 + 15 frames make about 0.28 s of real time, by which the shake must have completed and put
    // the camera back.
    StepSeconds(0.25);
    EXPECT_TRUE(done);
    rt::Vec3 p = camT().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 6, 1e-4);
    EXPECT_NEAR(p.z, -4, 1e-4);
}

TEST_F(SmoothCameraTest, DestroyedRigClearsItsInstanceAndItsListenersAreSkipped) {
    world.Destroy(rig->gameObject());
    // A frame passes before the pointer is read, so clearing it inside Destroy itself is not
    // demanded. From here on rig must not be dereferenced.
    world.Step(kStep);
    EXPECT_EQ(SmoothCamera2D::instance, nullptr);
    ListenerManager::doUpdateSmoothCamera->Invoke();
    ListenerManager::onAnimFadeInStart->Invoke();
    // Reaching this point is the result: both events were invoked after the rig was gone.
    SUCCEED();
}

}  // namespace
