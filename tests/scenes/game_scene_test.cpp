#include "scenes/game_scene.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "gameplay/game_manager.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "shell/canvas_menu_manager.h"

namespace {

class GameSceneTest : public GameTest {};

TEST_F(GameSceneTest, BuildsHeadlessWithEveryReferencedObject) {
    StartToGameScene();
    auto& w = world();

    rt::SceneObject* ball = w.FindObject("Player");
    ASSERT_NE(ball, nullptr);
    for (const char* part : {"PlayerSphere", "PlayerShadow", "CharacterHolder"})
        EXPECT_NE(ball->FindDeep(part), nullptr) << part;
    // The built-in ball is drawn by the character holder itself until the shop dresses it.
    EXPECT_NE(ball->FindDeep("CharacterHolder")->GetComponent<rt::MeshRenderer>(), nullptr);
    EXPECT_NEAR(ball->FindDeep("PlayerShadow")->transform().localScale().x, 0.08f, 1e-6);

    auto* rig = SmoothCamera2D::instance;
    // Stops the test on null, since the checks below read through the rig.
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->target.get(), ball);
    ASSERT_TRUE(rig->cam);
    EXPECT_EQ(rt::Camera::main(), rig->cam.get());
    EXPECT_FLOAT_EQ(rig->cam->fieldOfView, 70);
    EXPECT_NE(rt::Light::main(), nullptr);
    EXPECT_TRUE(rt::RenderSettings::fog);
    EXPECT_EQ(rt::RenderSettings::fogColor, rig->cam->backgroundColor);  // fog melts into sky

    EXPECT_NE(GameManager::instance, nullptr);

    auto* m = CanvasMenuManager::instance;
    ASSERT_NE(m, nullptr);
    // One null link is enough to fail this check.
    EXPECT_TRUE(m->topLeftButtonParent && m->centerButtonParent && m->diamonds && m->bestScore &&
                m->tutoAtStart && m->scoreInGame && m->bestScoreText && m->pointText &&
                m->diamondText && m->challengeType && m->challengeTarget && m->myCanvasGroup);
    EXPECT_NE(m->bestScore->gameObject()->GetComponent<rt::CanvasGroup>(), nullptr);
    EXPECT_GT(m->centerButtonParent->gameObject()->childCount(), 0);
    EXPECT_EQ(m->pointText->text, "0");
    EXPECT_FALSE(m->bestScoreText->text.empty());

    rt::SceneObject* popup = w.FindObject("CanvasContinue");
    ASSERT_NE(popup, nullptr);
    for (const char* part :
         {"ButtonContinue", "ButtonShowRewardedVideo", "GaugeFill", "CountDown", "ButtonNoThanks"})
        EXPECT_NE(popup->FindDeep(part), nullptr) << part;
    EXPECT_NE(popup->FindDeep("ButtonShowRewardedVideo")->GetComponent<rt::Button>(), nullptr);
    EXPECT_NE(popup->FindDeep("ButtonNoThanks")->GetComponent<rt::Button>(), nullptr);
    EXPECT_NE(popup->FindDeep("ButtonContinue")->GetComponent<rt::CanvasGroup>(), nullptr);
}

TEST_F(GameSceneTest, ThePopupStartsHiddenAndLetsTouchesThrough) {
    StartToGameScene();
    PastTheFirstCover();
    auto* group = world().FindObject("CanvasContinue")->GetComponent<rt::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksTouches);
    auto& ui = rt::UiSystem::Get();
    ui.Layout();
    // Nothing on the title screen takes a touch in the middle of the screen: it starts the run.
    const auto size = ui.screenSize();
    EXPECT_FALSE(ui.HitTest(size.x * 0.5f, size.y * 0.5f));
    group->alpha = 1;
    group->interactable = true;
    group->blocksTouches = true;
    ui.Layout();
    EXPECT_TRUE(ui.HitTest(size.x * 0.5f, size.y * 0.5f));  // shown, it takes every touch
}

TEST_F(GameSceneTest, EachReloadBuildsOneFreshSetOfItsComponents) {
    StartToGameScene();
    // By serial, not address: a new component may sit where a freed one was.
    const uint64_t firstMenu = CanvasMenuManager::instance->serial();
    const uint64_t firstRig = SmoothCamera2D::instance->serial();
    app->world().scenes().LoadScene(GameScene::kBuildIndex);
    // The load is given up to 600 steps. Until it is done the pointer may be null or still lead to
    // the old menu, so the wait asks for a menu with a higher serial than the first.
    ASSERT_TRUE(StepUntil(
        [&] {
            return CanvasMenuManager::instance && CanvasMenuManager::instance->serial() > firstMenu;
        },
        600));
    // The wait above watched the menu alone, so the rig is checked on its own.
    ASSERT_NE(SmoothCamera2D::instance, nullptr);
    EXPECT_GT(SmoothCamera2D::instance->serial(), firstRig);
    int cameras = 0;
    // Adds 1 for an active, enabled camera and 0 for others; one left running from the first load
    // would make the count 2.
    for (auto* c : rt::Camera::allCameras()) cameras += c->isActiveAndEnabled();
    EXPECT_EQ(cameras, 1);
}

}  // namespace
