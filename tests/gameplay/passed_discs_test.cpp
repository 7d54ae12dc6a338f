#include "gameplay/passed_discs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/listener_manager.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"
#include "platform/window/screen.h"
#include "race/race_field.h"
#include "race/ranking.h"
#include "run_fixture.h"

TEST(PassedDiscs, ScaleStaysFullNearTheRacerAndReachesNothingFurtherBack) {
    struct Case {
        float behind, scale;
    };
    const Case cases[] = {
        {-30, 1},  // ahead
        {0, 1},
        {PassedDiscs::kShrinkFrom, 1},
        {(PassedDiscs::kShrinkFrom + PassedDiscs::kGoneAt) / 2, 0.5f},
        {PassedDiscs::kGoneAt, 0},
        {19.9f, 0},  // still laid: the despawn is further back
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PassedDiscs::ScaleFor(c.behind), c.scale, 1e-5f) << c.behind;
    float last = 1;
    for (float b = 0; b < 10; b += 0.25f) {
        EXPECT_LE(PassedDiscs::ScaleFor(b), last) << b;
        last = PassedDiscs::ScaleFor(b);
    }
}

// Bots run behind the ball and still hop on the discs it left: a passed disc is whole again
// while an active bot is near it, on either side; the inverted camera, looking back along
// the road, keeps them all.
TEST(PassedDiscs, ActiveBotsNearADiscAndTheCameraKindKeepItWhole) {
    ListenerManager::InitListeners();
    rt::World world;
    world.BeginBuild();
    RaceField* field = world.CreateObject("RaceField")->AddComponent<RaceField>();
    auto racer = [&](float z) {
        rt::SceneObject* o = world.CreateObject("Racer");
        o->transform().SetPosition({0, 0, z});
        field->listRace.emplace_back(o->AddComponent<Ranking>());
        return o;
    };
    racer(40);  // the ball's own ranking
    rt::SceneObject* bot = racer(10);
    racer(5)->SetActive(false);
    rt::SceneObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<rt::Camera>();
    SmoothCamera2D* rig = camObj->AddComponent<SmoothCamera2D>();
    world.EndBuild();
    ASSERT_EQ(RaceField::instance, field);

    struct Case {
        float discZ, scale;
    };
    const Case cases[] = {
        {45, 1},  // ahead of the ball
        {25, 0},  // far from every racer
        {12, 1},  // just ahead of the bot
        {8, 1},   // just behind it
        {10 + (PassedDiscs::kShrinkFrom + PassedDiscs::kGoneAt) / 2, 0.5f},
        {2, 0},  // near the inactive one only
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PassedDiscs::LookScale(c.discZ, 40), c.scale, 1e-5f) << c.discZ;
    bot->SetActive(false);
    EXPECT_FLOAT_EQ(PassedDiscs::LookScale(12, 40), 0);
    rig->challengeCamera = CHALLENGE_CAMERA::CAMERA_INVERT;
    EXPECT_FLOAT_EQ(PassedDiscs::LookScale(12, 40), 1);
    ListenerManager::InitListeners();
}

namespace {

std::vector<SkinRenderer*> Looks(Platform* p) {
    std::vector<SkinRenderer*> v;
    p->gameObject()->GetComponentsInChildren(v, true);
    return v;
}

void ExpectPivotAt(const SkinRenderer* r, rt::Vec3 c) {
    EXPECT_FLOAT_EQ(r->drawPivot.x, c.x);
    EXPECT_FLOAT_EQ(r->drawPivot.y, c.y);
    EXPECT_FLOAT_EQ(r->drawPivot.z, c.z);
}

// The share of the picture's bottom third that a disc covers, drawn at `scale` (the
// viewport box of its rim, clipped to the picture).
float BottomThirdShare(const rt::Camera& cam, rt::Vec3 c, float radius) {
    float x0 = 1, x1 = 0, y0 = 1, y1 = 0;
    for (rt::Vec3 d : {rt::Vec3{radius, 0, 0}, rt::Vec3{-radius, 0, 0}, rt::Vec3{0, 0, radius},
                       rt::Vec3{0, 0, -radius}}) {
        const rt::Vec3 v = cam.WorldToViewportPoint(c + d);
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    x0 = std::clamp(x0, 0.0f, 1.0f), x1 = std::clamp(x1, 0.0f, 1.0f);
    y0 = std::clamp(y0, 0.0f, 1.0f / 3), y1 = std::clamp(y1, 0.0f, 1.0f / 3);
    return (x1 - x0) * (y1 - y0) * 3;
}

}  // namespace

// In a run, in portrait and in landscape: the discs the ball has passed cover little of the
// bottom third of the picture (drawn whole they would cover much of it), and shrinking one
// leaves its transform and colliders alone.
TEST_F(RunTest, PassedDiscsShrinkAwayOutOfTheBottomThirdOnlyInTheirLook) {
    ReadyToStart();
    Tap();
    for (int i = 0; i < 6 && playing(); ++i) LandAt(0);
    ASSERT_TRUE(playing());
    const float ballZ = gm()->playerParent->position().z;
    const rt::Camera* cam = rt::Camera::main();
    ASSERT_TRUE(cam);
    const int sizes[][2] = {{540, 960}, {1080, 1920}, {1920, 1080}};
    for (auto [w, h] : sizes) {
        rt::Screen::SetSize(w, h);
        float drawn = 0, whole = 0;
        int gone = 0;
        std::vector<Platform*> road;
        for (rt::SceneObject* root : world().roots())
            if (!root->isTemplate()) root->GetComponentsInChildren(road);
        for (Platform* p : road) {
            if (!p->isActiveAndEnabled()) continue;
            const rt::Vec3 c = p->transform()->position();
            const float behind = ballZ - c.z;
            for (SkinRenderer* r : Looks(p))
                EXPECT_FLOAT_EQ(r->drawScale, PassedDiscs::ScaleFor(behind)) << c.z;
            SkinRenderer* disc = p->m_renderer_cylinder();
            if (behind <= 0 || !disc) continue;
            const float radius = disc->transform()->lossyScale().x / 2;
            drawn += BottomThirdShare(*cam, c, radius * disc->drawScale);
            whole += BottomThirdShare(*cam, c, radius);
            if (behind < PassedDiscs::kGoneAt) continue;
            ++gone;
            EXPECT_GT(p->GetCurrentScalePlatform(), 1) << c.z;  // the disc keeps its width
            std::vector<rt::Collider*> colliders;
            p->gameObject()->GetComponentsInChildren(colliders);
            for (rt::Collider* col : colliders) EXPECT_TRUE(col->enabled()) << c.z;
        }
        EXPECT_GT(gone, 0) << w << "x" << h;
        EXPECT_GT(whole, 0.3f) << w << "x" << h;  // the fault this guards against
        EXPECT_LT(drawn, 0.15f) << w << "x" << h;
    }

    // A whole disc that moves is still drawn whole; once it shrinks, it shrinks about where
    // it is, not where it was (a whole disc's pivot is not used, so it may lag until then).
    Platform* disc = target();
    rt::DOKill(disc->transform());  // its own slide stopped: it stays where the test puts it
    const rt::Vec3 moved = disc->transform()->position() + rt::Vec3{0.75f, 0, 0};
    disc->transform()->SetPosition(moved);
    LandAt(0);
    ASSERT_TRUE(playing());
    for (SkinRenderer* r : Looks(disc)) EXPECT_FLOAT_EQ(r->drawScale, 1);
    LandAt(0);
    ASSERT_TRUE(playing());
    rt::DOKill(disc->transform());  // a landing dip, if any, stops where it is
    app->Step();
    const rt::Vec3 now = disc->transform()->position();
    EXPECT_FLOAT_EQ(now.x, moved.x);
    for (SkinRenderer* r : Looks(disc)) {
        EXPECT_GT(r->drawScale, 0);
        EXPECT_LT(r->drawScale, 1);
        ExpectPivotAt(r, now);
    }
}
