#include "scenes/game_scene.h"

#include "core/accessibility.h"
#include "economy/continue_manager.h"
#include "economy/continue_popup_view.h"
#include "gameplay/game_manager.h"
#include "gameplay/run_objects.h"
#include "gameplay/run_view_links.h"
#include "gameplay/smooth_camera_2d.h"
#include "level/formula_helper.h"
#include "level/pool_manager.h"
#include "platform/render/screen_rain.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_layout.h"
#include "publisher/on_clicked_event_listener.h"
#include "scenes/challenge_screen_builder.h"
#include "scenes/game_scene_ball.h"
#include "scenes/game_scene_camera.h"
#include "scenes/game_scene_continue.h"
#include "scenes/game_scene_menu.h"
#include "scenes/game_scene_pause.h"
#include "scenes/game_scene_rewards.h"
#include "scenes/game_scene_scoring.h"
#include "scenes/game_scene_upgrades.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/palettes.h"
#include "scenes/race_screens.h"
#include "scenes/shop_screen_builder.h"
#include "scenes/templates/platform_template.h"
#include "shell/canvas_menu_manager.h"
#include "shell/dynamic_fog_night_mode_handler.h"

namespace GameScene {

namespace {

void Road(rt::World& w, GameManager* gm) {
    gm->plateformMaterial =
        std::make_shared<SkinMaterial>(SkinMaterial{"Platform", Palettes::DefaultPlatform()});
    // The pooled platforms' jump pulses share their template's material: the world colour
    // change tints them all through it.
    if (PoolManager* pm = PoolManager::instance)
        gm->jumpEffectMaterial = Templates::JumpEffectMaterial(pm->platformTemplate.get());
    rt::SceneObject* formulas = w.CreateObject("FormulaHelper");
    formulas->SetActive(false);
    auto* fh = formulas->AddComponent<FormulaHelper>();
    fh->tbColors = Palettes::RoadFor(Accessibility::ColourSafe());
    gm->formulaHelper = fh;
    formulas->SetActive(true);
}

// The offer's state sits on the popup's canvas, with the view that shows it on the widgets.
void BindContinuePopup(rt::World&, const ContinuePopupParts& p) {
    // BuildContinuePopup hides the popup by alpha and leaves this object active. The links below
    // are set after AddComponent, so the view cannot rely on them while it is being added.
    rt::SceneObject* root = p.canvas->gameObject();
    auto* offer = root->AddComponent<ContinueManager>();
    auto* view = root->AddComponent<ContinuePopupView>();
    view->offer = offer;
    view->canvasGroup = p.canvasGroup;
    view->canvasGroupButtonContinue = p.canvasGroupButtonContinue;
    view->buttonShowRewardedVideo = p.buttonShowRewardedVideo;
    view->watchButton = p.watchButton;
    view->noThanksButton = p.noThanksButton;
    view->imageFill = p.imageFill;
    view->countDown = p.countDown;
}

// The buttons whose presses the analytics hear, by object name.
constexpr const char* kTrackedButtons[] = {
    "ButtonShop",    "ButtonSwitchMode",        "ButtonOpenChallenge", "ButtonSettings",
    "ButtonUpgrade", "ButtonShowRewardedVideo", "ButtonNoThanks",
};

void TrackButtons(rt::World& w) {
    for (const char* name : kTrackedButtons)
        for (rt::SceneObject* root : w.roots())
            if (rt::SceneObject* o = root->FindDeep(name))
                if (auto* b = o->GetComponent<rt::Button>()) {
                    o->AddComponent<OnClickedEventListener>()->button = &b->onClick;
                    break;
                }
}

void BuildScene(rt::World& w, bool withRun) {
    // The stored larger-text setting, for every label of this scene.
    rt::SetLargerTextScale(Accessibility::TextScale());
    // The player object comes before the run controller, which takes its parts at creation.
    BallParts ball = BuildBall(w);
    if (withRun)
        RunObjects::AttachBall(ball.body, ball.sphere, ball.character, ball.shadow,
                               ball.speedUpNormal, ball.speedUpNight);
    SmoothCamera2D* rig = BuildCameraAndLight(w, ball.body);
    rig->gameObject()->AddComponent<RunCameraLink>()->rig = rig;
    rig->gameObject()->AddComponent<DynamicForManagerNightModeHandler>()->sky = rig->cam;
    GameManager* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->rainDrops = rig->gameObject()->GetComponent<rt::ScreenRain>();
    Road(w, gm);
    BuildUpgradeWorld(w);
    CanvasMenuManager* menu = BuildMenu(w);
    menu->gameObject()->AddComponent<RunMenuLink>()->menu = menu;
    BuildUpgradeButtons(w, *menu);
    BuildChallengeScreens(w, menu->gameObject(), menu->centerButtonParent->gameObject());
    BuildChallengesLockedHint(w, menu->centerButtonParent->gameObject());
    GameSceneUi::AnimateButtons(menu->gameObject());
    BuildScoring(w, *menu, *rig);
    BuildShop(w, menu->centerButtonParent->gameObject());
    BuildDailyGift(w, *menu);
    BuildWheelOfFortune(w, *menu);
    BuildNotifications(w);
    BindContinuePopup(w, BuildContinuePopup(w));
    BuildPausePanel(w);
    BuildBackRouting(w);
    TrackButtons(w);
    BuildGhost(w);
}

}  // namespace

void Build(rt::World& w) {
    BuildScene(w, true);
}

void BuildWithoutRun(rt::World& w) {
    BuildScene(w, false);
}

// No camera is built here, so rainDrops is not assigned as it is in Build.
void BuildRoad(rt::World& w) {
    Road(w, w.CreateObject("GameManager")->AddComponent<GameManager>());
}

}  // namespace GameScene
