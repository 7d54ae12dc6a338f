#include "scenes/game_scene_menu.h"

#include <string>

#include "core/global_variable.h"
#include "core/util.h"
#include "platform/render/draw2d.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_objects.h"
#include "race/progression_race.h"
#include "scenes/game_scene_fall_beat.h"
#include "scenes/game_scene_game_over.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "scenes/race_screens.h"
#include "scenes/settings_grid.h"
#include "scenes/store_notice.h"
#include "shell/anime_dash_shake.h"
#include "shell/button_vibrate.h"
#include "shell/canvas_menu_manager.h"
#include "shell/enable_widgets.h"
#include "shell/focus_navigator.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "shell/rotate_widgets.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Term;

namespace {

// How far the hint's hand slides each way, in reference pixels.
constexpr float kHandSlide = 80;

constexpr rt::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1};

// What the best-score block shows before its own label logic runs: the best score, or the
// steering hint while there is none.
std::string BestScoreLine() {
    const int best = Util::GetBestScore();
    if (best == 0) return Term("SWIPE_TO_MOVE", "Hold and drag to steer");
    return Term("BEST_SCORE", "Best score") + ":\n" + std::to_string(best);
}

rt::RectTransform* Corner(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 anchor,
                          rt::Vec2 size) {
    rt::RectTransform* r = Element(w, name, parent, {}, size);
    r->SetAnchor(anchor);
    r->SetPivot(anchor);
    r->SetAnchoredPosition({anchor.x == 0   ? L::kMargin
                            : anchor.x == 1 ? -L::kMargin
                                            : 0,
                            -L::kMargin});
    return r;
}

void BuildTitle(rt::World& w, CanvasMenuManager& m, rt::SceneObject* root) {
    // The central group: its children scale in one after another on the title screen.
    rt::RectTransform* center = Element(w, "CenterButtons", root, {}, {1080, 1920});
    center->Stretch();
    m.centerButtonParent = center;
    Label(w, "Title", center->gameObject(), L::kTitlePos, L::kTitleSize, "Pogward",
          L::kTitleFontSize, L::kDisplayFont);
    rt::Text* level =
        Label(w, "Level", center->gameObject(), L::kLevelPos, L::kLevelSize,
              Term("LEVEL", "Level") + " " + std::to_string(GlobalVariable::ENDLESS_LEVEL()),
              L::kLevelFontSize, L::kDisplayFont);
    level->color = L::kAccent;
    BuildStoreNotice(w, center->gameObject());

    rt::RectTransform* topLeft = Corner(w, "TopLeftButtons", root, kTopLeft, L::kTopLeftSize);
    m.topLeftButtonParent = topLeft;
    GameScene::BuildSettingsGrid(w, topLeft->gameObject(), L::kMenuSortingOrder);

    rt::RectTransform* best = Element(w, "BestScore", root, L::kBestScorePos, L::kBestScoreSize);
    best->gameObject()->AddComponent<rt::CanvasGroup>()->blocksTouches = false;
    m.bestScore = best;
    m.bestScoreText = Label(w, "BestScoreText", best->gameObject(), {}, L::kBestScoreSize,
                            BestScoreLine(), L::kBestScoreFontSize, L::kDisplayFont);
    m.bestScoreText->balance = true;  // the hint wraps: no word left alone on its last line

    rt::RectTransform* tuto = Element(w, "TutoAtStart", root, L::kTutoPos, L::kTutoSize);
    m.tutoAtStart = tuto;
    rt::Image* hand =
        Icon(w, "Hand", tuto->gameObject(), {0, 60}, L::kTutoIconSize, L::kIconHand, L::kText);
    // The hand shows the control: held down, it slides left and right. It runs on real time
    // so it keeps moving whatever the game clock does.
    hand->transform()->SetLocalPosition({-kHandSlide, 60, 0});
    rt::DOLocalMoveX(hand->transform(), kHandSlide, 0.9f)
        .SetEase(rt::Ease::InOutQuad)
        .SetLoops(-1, rt::LoopType::Yoyo)
        .SetRealClock();
    hand->gameObject()->AddComponent<RotateAnimUI>();  // and rocks a little as it nods
    GameSceneUi::Translated(
        Label(w, "TapToStart", tuto->gameObject(), {0, -90}, {800, 90},
              Term("TAP_TO_START", "Tap to start"), L::kTutoFontSize, L::kDisplayFont),
        "TAP_TO_START");
}

void BuildHud(rt::World& w, CanvasMenuManager& m, rt::SceneObject* root) {
    rt::RectTransform* diamonds = Corner(w, "Diamonds", root, kTopRight, L::kDiamondsSize);
    m.diamonds = diamonds;
    const float h = L::kDiamondsSize.y;
    rt::Image* gem =
        Icon(w, "DiamondIcon", diamonds->gameObject(), {L::kDiamondsSize.x * 0.5f - h * 0.5f, 0},
             L::kDiamondsIconSize, L::kIconDiamond, L::kDiamond);
    // The diamond wobbles on its own, a small restless sparkle in the corner.
    auto* wobble = gem->gameObject()->AddComponent<AnimeDashShake>();
    wobble->Magnitude = 5;
    wobble->Speed = 1.2f;
    wobble->rZ = true;
    // The stored balance from the scene's first frame: the start-up writes it again later, and
    // a 0 in between flashes after every level.
    rt::Text* count = Label(w, "DiamondText", diamonds->gameObject(), {-h * 0.5f - 10, 0},
                            {L::kDiamondsSize.x - h - 20, h}, std::to_string(Util::GetDiamond()),
                            L::kDiamondsFontSize, L::kDisplayFont);
    count->halign = rt::draw2d::HAlign::Right;
    m.diamondText = count;

    rt::RectTransform* score = Element(w, "ScoreInGame", root, L::kScorePos, L::kScoreSize);
    score->SetAnchor(kTop);
    m.scoreInGame = score;
    // Hidden until the run starts; the menu grows it in at the first touch.
    score->transform()->SetLocalScale(
        {CanvasMenuManager::minScale, CanvasMenuManager::minScale, 0});
    m.pointText = Label(w, "PointText", score->gameObject(), {}, L::kScoreSize, "0",
                        L::kScoreFontSize, L::kDisplayFont);

    auto challengeLabel = [&](const char* name, rt::Vec2 pos, float size) {
        rt::Text* t = Label(w, name, root, pos, L::kChallengeSize, "", size, L::kDisplayFont);
        t->gameObject()->GetComponent<rt::RectTransform>()->SetAnchor(kTop);
        return t;
    };
    m.challengeType =
        challengeLabel("ChallengeType", L::kChallengeTypePos, L::kChallengeTypeFontSize);
    m.challengeTarget =
        challengeLabel("ChallengeTarget", L::kChallengeTargetPos, L::kChallengeTargetFontSize);
    m.challengeTarget->color = L::kAccent;
    m.challengeTarget->gameObject()->AddComponent<ResetTextWhenSceneLoaded>();
}

// In a portrait window the spread settings buttons lie over the road's bar: it fades out
// while they are out.
void StepAsideForSettings(CanvasMenuManager& m, const GameScene::RaceScreens& race) {
    rt::SceneObject* grid = m.topLeftButtonParent->gameObject()->Find("GridTopLeft");
    auto* folding = grid ? grid->GetComponent<GridTopLeftSetCanvasOrder>() : nullptr;
    if (!folding || !race.progression) return;
    rt::SceneObject* bar = race.progression->gameObject();
    auto* group = bar->GetComponent<rt::CanvasGroup>();
    if (!group) group = bar->AddComponent<rt::CanvasGroup>();
    group->blocksTouches = false;
    folding->stepAside.push_back(group);
    // More buttons than one row holds left of the diamond counter: their second row lies over
    // the title, which fades while they are out.
    folding->reservedWidth = 2 * L::kMargin + L::kDiamondsSize.x;
    if (rt::SceneObject* title = m.centerButtonParent->gameObject()->Find("Title")) {
        auto* g = title->GetComponent<rt::CanvasGroup>();
        if (!g) g = title->AddComponent<rt::CanvasGroup>();
        g->blocksTouches = false;
        folding->stepAsideWhenWrapped.push_back(g);
    }
}

}  // namespace

namespace GameScene {

CanvasMenuManager* BuildMenu(rt::World& w) {
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasMenu", L::kMenuSortingOrder);
    rt::SceneObject* root = canvas->gameObject();
    // Labels are no touch targets, so a tap anywhere but on a button stays a gameplay touch.
    auto* group = root->AddComponent<rt::CanvasGroup>();
    auto* menu = root->AddComponent<CanvasMenuManager>();
    menu->myCanvasGroup = group;
    BuildTitle(w, *menu, root);
    menu->buttonVibrate = root->GetComponentInChildren<ButtonVibrate>(true);
    BuildHud(w, *menu, root);
    RaceScreens race = BuildRaceScreens(w, root, menu->centerButtonParent->gameObject());
    StepAsideForSettings(*menu, race);
    BuildGameOverPanel(w, *menu, root);
    BuildFallBeat(w, root);
    root->AddComponent<FocusNavigator>();  // keyboard and controller focus on its buttons
    return menu;
}

}  // namespace GameScene
