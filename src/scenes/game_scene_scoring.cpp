#include "scenes/game_scene_scoring.h"

#include "gameplay/fever_sky.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_objects.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "scoring/best_score_text.h"
#include "scoring/bonus_manager.h"
#include "scoring/progression.h"
#include "shell/canvas_menu_manager.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;

namespace {

// Canvas units of the 1080x1920 reference, anchored at the top centre. The letters sit in the
// top band, left of the middle, above the run's progress bar: below the score they stood on
// the horizon, where the coming discs and letters appear.
constexpr rt::Vec2 kRowPos{-140, -92};
constexpr float kLetterSize = 64;
constexpr float kLetterGap = 8;
constexpr float kLetterFontSize = 60;
// Doubled for the fever countdown: still above the bar, and clear of the diamond counter at
// the top right in a narrow screen.
constexpr rt::Vec2 kFeverRowPos{-140, -100};
const rt::Color kLetterColor = rt::Color::Hex(0xffd23c);
// Spacing term of the fever letters: the next one floats 5 x this + 15 platforms laid after
// the plan. The road is laid twenty to forty platforms ahead of the ball, so with -3 the next
// letter takes the first platform laid once the last one is taken or passed: five letters in
// about 150 platforms, which a good run reaches.
constexpr int kFeverCount = -3;

// The progression bar on the title screen, between the level label and the ball.
constexpr rt::Vec2 kBarPos{0, 150};
constexpr rt::Vec2 kBarSize{720, 40};
constexpr int kSegments = 10;
constexpr float kSegmentGap = 8;
constexpr float kAvatarSize = 64;
constexpr rt::Vec2 kBarLevelPos{-430, 0};
constexpr rt::Vec2 kBarLevelSize{120, 90};
// Under the bar's right end, beside the ball rather than over it.
constexpr rt::Vec2 kWheelButtonPos{330, -100};
constexpr rt::Vec2 kWheelButtonSize{340, 110};
constexpr rt::Vec2 kUnlockButtonPos{430, 0};
constexpr float kUnlockButtonSize = 96;
constexpr uint32_t kIconWheel = 0xf1ce;  // a ring: the wheel
constexpr uint32_t kIconVideo = 0xf03d;
const rt::Color kSegmentNormal = rt::Color::Hex(0xffffff, 0.45f);
const rt::Color kSegmentColored = rt::Color::Hex(0xffc93c);

void BuildBonusRow(rt::World& w, rt::SceneObject* root) {
    const float width = 5 * kLetterSize + 4 * kLetterGap;
    rt::RectTransform* row = Element(w, "BonusManager", root, kRowPos, {width, kLetterSize});
    row->SetAnchor({0.5f, 1});
    rt::SceneObject* o = row->gameObject();
    o->SetActive(false);
    auto* bm = o->AddComponent<BonusManager>();
    bm->rect = row;
    bm->position = kRowPos;
    bm->feverPosition = kFeverRowPos;
    bm->feverCount = kFeverCount;
    const char* names[] = {"B", "O", "N", "U", "S"};
    rt::Ref<rt::Text>* slots[] = {&bm->b, &bm->o, &bm->n, &bm->u, &bm->s};
    for (int k = 0; k < 5; ++k) {
        const float x = -width / 2 + kLetterSize / 2 + float(k) * (kLetterSize + kLetterGap);
        rt::Text* t = Label(w, names[k], o, {x, 0}, {kLetterSize, kLetterSize}, names[k],
                            kLetterFontSize, L::kDisplayFont);
        t->color = kLetterColor;
        t->color.a = 0;
        t->transform()->SetLocalScale(rt::Vec3::Zero());
        *slots[k] = t;
    }
    o->SetActive(true);
}

rt::Button* ButtonOn(rt::SceneObject* o) {
    auto* b = o->AddComponent<rt::Button>();
    return b;
}

void BuildProgression(rt::World& w, CanvasMenuManager& menu, rt::SceneObject* root) {
    rt::RectTransform* bar = Element(w, "Progression", root, kBarPos, kBarSize);
    rt::SceneObject* o = bar->gameObject();
    o->SetActive(false);
    o->AddComponent<rt::CanvasGroup>();
    auto* p = o->AddComponent<Progression>();
    p->normal = kSegmentNormal;
    p->colored = kSegmentColored;

    rt::RectTransform* fill = Element(w, "FillImages", o, {}, kBarSize);
    const float seg = (kBarSize.x - (kSegments - 1) * kSegmentGap) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float x = -kBarSize.x / 2 + seg / 2 + float(i) * (seg + kSegmentGap);
        const std::string name = "Segment" + std::to_string(i);
        rt::Image* img = Panel(w, name.c_str(), fill->gameObject(), {x, 0}, {seg, kBarSize.y},
                               kSegmentNormal, kBarSize.y / 2);
        img->raycastTarget = false;
    }
    p->fillImagesParent = fill;
    rt::RectTransform* avatar = Element(w, "Avatar", o, {}, {kAvatarSize, kAvatarSize});
    Panel(w, "Dot", avatar->gameObject(), {}, {kAvatarSize, kAvatarSize}, L::kText, kAvatarSize / 2)
        ->raycastTarget = false;
    p->avatar = avatar;
    p->textLevel = Label(w, "TextLevel", o, kBarLevelPos, kBarLevelSize, "1", 64, L::kDisplayFont);
    p->textLevel->color = L::kAccent;

    rt::RectTransform* glow =
        Element(w, "ImageRayonFade", o, kWheelButtonPos, kWheelButtonSize + rt::Vec2{60, 60});
    Panel(w, "Glow", glow->gameObject(), {}, kWheelButtonSize + rt::Vec2{60, 60},
          rt::Color::Hex(0xffc93c, 0.35f), 90)
        ->raycastTarget = false;
    p->imageRayonFade = glow->gameObject();

    rt::RectTransform* wheel =
        Element(w, "ButtonWheelOfFortune", o, kWheelButtonPos, kWheelButtonSize);
    Panel(w, "Background", wheel->gameObject(), {}, kWheelButtonSize, L::kAccent, 60);
    Icon(w, "Icon", wheel->gameObject(), {-110, 0}, 64, kIconWheel, L::kCardText);
    rt::Text* spin = Label(w, "Text", wheel->gameObject(), {40, 0}, {220, 90},
                           Term("SPIN", "SPIN!"), 60, L::kDisplayFont);
    spin->color = L::kCardText;
    spin->outlineWidth = 0;
    ButtonOn(wheel->gameObject())
        ->onClick.AddListener<&Progression::OnClickedOpenWheelOfFortune>(p);
    p->buttonWheelOfFortune = wheel->gameObject();

    rt::RectTransform* unlock = Element(w, "ButtonUnlockLevel", o, kUnlockButtonPos,
                                        {kUnlockButtonSize, kUnlockButtonSize});
    Panel(w, "Background", unlock->gameObject(), {}, {kUnlockButtonSize, kUnlockButtonSize},
          L::kWatch, kUnlockButtonSize / 2);
    Icon(w, "Icon", unlock->gameObject(), {}, 50, kIconVideo, L::kText);
    ButtonOn(unlock->gameObject())->onClick.AddListener<&Progression::OnClickedUnlockLevel>(p);
    p->buttonUnlockLevel = unlock->gameObject();

    menu.progression = o;
    o->SetActive(true);
}

void BuildFeverSky(SmoothCamera2D& rig) {
    auto* sky = rig.gameObject()->AddComponent<FeverSky>();
    sky->SetEnabled(false);
    sky->cam = rig.cam;
    rig.feverEffects.emplace_back(sky);
}

}  // namespace

namespace GameScene {

void BuildScoring(rt::World& w, CanvasMenuManager& menu, SmoothCamera2D& rig) {
    rt::SceneObject* root = menu.gameObject();
    BuildBonusRow(w, root);
    BuildProgression(w, menu, root);
    if (menu.bestScoreText) {
        auto* best = menu.bestScoreText->gameObject()->AddComponent<BestScoreText>();
        best->bestScoreText = menu.bestScoreText;
    }
    BuildFeverSky(rig);
}

}  // namespace GameScene
