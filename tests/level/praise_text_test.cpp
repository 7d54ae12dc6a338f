// The floating praise ("Wonderful +8") over a disc near the window's side: whole inside the
// window, and fully opaque for most of its short life.
#include <gtest/gtest.h>

#include <algorithm>

#include "../gameplay/run_fixture.h"
#include "core/global_variable.h"
#include "level/pool_manager.h"
#include "level/pool_manager_elements.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/window/screen.h"

namespace {

class PraiseTextTest : public RunTest {};

TEST_F(PraiseTextTest, APraiseBesideTheRoadStaysInsideTheWindowAndOpaqueBeforeItsQuickFade) {
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        ReadyToStart();
        Tap();
        LandAt(0);
        rt::Camera* cam = rt::Camera::main();
        ASSERT_TRUE(cam);
        const rt::Vec3 disc = target()->transform()->position();
        const rt::Vec3 at = disc + rt::Vec3{side * 7.0f, 0, 0};  // a side disc at the edge
        ASSERT_TRUE(PoolManager::instance);
        // The next free label is the one the praise takes.
        GlobalVariable::DOTextMessage("Wonderful\n+8", at, true);
        PoolManagerElementTextScore* label = nullptr;
        for (auto* l : PoolManager::instance->scoreAndPerfectTexts)
            if (l && l->gameObject()->activeSelf() && l->textLabel.text == "Wonderful\n+8") {
                label = l;
            }
        ASSERT_TRUE(label);
        const rt::TextMesh* mesh = label->mesh();
        const float halfWidth =
            0.5f * mesh->characterSize * rt::draw2d::MeasureText(mesh->font, 1, "Wonderful").x;
        ASSERT_GT(halfWidth, 0);
        const rt::Vec3 right = cam->transform()->TransformDirection({1, 0, 0});
        const double shown = now();
        while (label->gameObject()->activeSelf() && now() - shown < 2) {
            app->Step();
            if (!label->gameObject()->activeSelf()) break;
            const rt::Vec3 p = label->transform()->position();
            const float l = cam->WorldToScreenPoint(p - right * halfWidth).x;
            const float r = cam->WorldToScreenPoint(p + right * halfWidth).x;
            EXPECT_GE(std::min(l, r), 0) << "clipped on the left at " << now() - shown;
            EXPECT_LE(std::max(l, r), float(cam->pixelWidth())) << "clipped on the right";
            if (now() - shown < 0.4) {
                EXPECT_FLOAT_EQ(label->textLabel.color.a, 1);
            }
        }
        EXPECT_LT(now() - shown, 1.0);  // gone within a second
    }
}

// The camera runs on past a score shown at the disc the ball landed on: the label fades out
// before it has grown to a large ghost at the bottom of the screen.
TEST_F(PraiseTextTest, AScoreTheCameraPassesFadesBeforeItLooksLarge) {
    ReadyToStart();
    Tap();
    LandAt(0);
    rt::Camera* cam = rt::Camera::main();
    ASSERT_TRUE(cam && PoolManager::instance);
    const rt::Vec3 at = gm()->playerParent->position();
    PoolManagerElementTextScore* label = PoolManager::instance->GetTextScoreAndPerfect();
    ASSERT_TRUE(label);
    label->Show("FEVER!! +520", at, 2.0f);
    const rt::TextMesh* mesh = label->mesh();
    const float halfWidth =
        0.5f * mesh->characterSize * rt::draw2d::MeasureText(mesh->font, 1, "FEVER!! +520").x;
    const rt::Vec3 right = cam->transform()->TransformDirection({1, 0, 0});
    auto drawnWidth = [&] {
        const rt::Vec3 p = label->transform()->position();
        return cam->WorldToScreenPoint(p + right * halfWidth).x -
               cam->WorldToScreenPoint(p - right * halfWidth).x;
    };
    const float first = drawnWidth();
    ASSERT_GT(first, 0);
    float largestSeen = 0;
    int opaqueFrames = 0;
    const double shown = now();
    while (label->gameObject()->activeSelf() && now() - shown < 2) {
        app->Step();
        if (!label->gameObject()->activeSelf()) break;
        const float a = mesh->color.a;
        if (a >= 0.99f) ++opaqueFrames;
        if (a > 0.05f) largestSeen = std::max(largestSeen, drawnWidth() / first);
    }
    EXPECT_GT(opaqueFrames, 10) << "readable for a while first";
    EXPECT_LT(largestSeen, 1.75f) << "seen at this many times its first size";
}

}  // namespace
