#include "scenes/game_scene_continue.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_objects.h"
#include "publisher/canvas_group_rewarded_video_available.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "shell/close_on_back.h"
#include "shell/force_widgets.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;

namespace {

// Resting scale of the video button; a pulse swells it to 1.
constexpr float kWatchRestScale = 0.9f;

// Track and fill both come from here with the same place, size and stroke, so the growing fill
// covers the track exactly. Touches are ignored, as the gauge is no control.
rt::Image* Ring(rt::World& w, const char* name, rt::SceneObject* parent, rt::Color c) {
    rt::RectTransform* r = Element(w, name, parent, L::kGaugePos, {L::kGaugeSize, L::kGaugeSize});
    auto* img = r->gameObject()->AddComponent<rt::Image>();
    img->shape = rt::ImageShape::Circle;
    img->stroke = L::kGaugeStroke;
    img->color = c;
    img->raycastTarget = false;
    return img;
}

rt::Button* WatchButton(rt::World& w, rt::SceneObject* card, ContinuePopupParts& p) {
    rt::RectTransform* group = Element(w, "ButtonContinue", card, L::kWatchPos, L::kWatchSize);
    p.canvasGroupButtonContinue = group->gameObject()->AddComponent<rt::CanvasGroup>();
    rt::Image* bg = Panel(w, "ButtonShowRewardedVideo", group->gameObject(), {}, L::kWatchSize,
                          L::kWatch, L::kWatchSize.y * 0.5f);
    p.buttonShowRewardedVideo = bg->gameObject()->GetComponent<rt::RectTransform>();
    bg->transform()->SetLocalScale({kWatchRestScale, kWatchRestScale, 1});
    auto* button = bg->gameObject()->AddComponent<rt::Button>();
    // Greyed out and untouchable while the kit has no video to show.
    bg->gameObject()->AddComponent<rt::CanvasGroup>();
    bg->gameObject()->AddComponent<CanvasGroupRewardedVideoAvailable>();
    const float icon = L::kWatchIconSize;
    Icon(w, "PlayIcon", bg->gameObject(), {-L::kWatchSize.x * 0.5f + 90, 0}, icon, L::kIconPlay,
         L::kText);
    rt::Text* t = Label(w, "WatchText", bg->gameObject(), {40, 0}, {L::kWatchSize.x - 200, 120},
                        Term("WATCH_VIDEO", "Watch video"), L::kWatchFontSize, L::kDisplayFont);
    t->outlineWidth = 0;
    return button;
}

rt::Button* NoThanksButton(rt::World& w, rt::SceneObject* card) {
    rt::Text* t = Label(w, "ButtonNoThanks", card, L::kNoThanksPos, L::kNoThanksSize,
                        Term("NO_THANKS", "No thanks"), L::kNoThanksFontSize, L::kTextFont);
    t->color = L::kMuted;
    t->outlineWidth = 0;
    t->gameObject()->AddComponent<ForceTextUnderline>();
    t->raycastTarget = true;  // the label itself is the touch target
    auto* b = t->gameObject()->AddComponent<rt::Button>();
    CloseOnBack::Add(b);  // Back declines the offer
    return b;
}

}  // namespace

namespace GameScene {

ContinuePopupParts BuildContinuePopup(rt::World& w) {
    ContinuePopupParts p;
    p.canvas = rt::CreateCanvas(w, "CanvasContinue", L::kContinueSortingOrder);
    rt::SceneObject* root = p.canvas->gameObject();
    p.canvasGroup = root->AddComponent<rt::CanvasGroup>();
    // Alpha alone would leave an unseen popup catching touches, so the two flags go off with it;
    // showing the popup means restoring all three.
    p.canvasGroup->alpha = 0;
    p.canvasGroup->interactable = false;
    p.canvasGroup->blocksTouches = false;

    // The dimmed backdrop takes every touch while the popup is shown: play stays frozen.
    rt::Image* backdrop = Panel(w, "Backdrop", root, {}, {0, 0}, L::kBackdrop, 0);
    // Replaces the zero size passed above, so the backdrop follows its parent's size.
    backdrop->gameObject()->GetComponent<rt::RectTransform>()->Stretch();

    rt::SceneObject* card =
        Panel(w, "Card", root, {0, 0}, L::kCardSize, L::kCard, L::kCardRadius)->gameObject();
    rt::Text* title = Label(w, "Title", card, L::kPopupTitlePos, {760, 130},
                            Term("CONTINUE", "Continue?"), L::kPopupTitleFontSize, L::kDisplayFont);
    title->color = L::kCardText;
    title->outlineWidth = 0;
    GameSceneUi::CachedTranslation(title, "CONTINUE");

    Ring(w, "GaugeTrack", card, L::kGaugeTrack);
    p.imageFill = Ring(w, "GaugeFill", card, L::kGauge);
    p.imageFill->fillMethod = rt::ImageFill::Radial360;
    p.imageFill->fillOrigin = 2;  // from the top, clockwise
    // Starts empty; at 0.25 the arc would reach from the top to three o'clock.
    p.imageFill->fillAmount = 0;
    p.countDown = Label(w, "CountDown", card, L::kGaugePos, {L::kGaugeSize, L::kGaugeSize}, "5",
                        L::kCountDownFontSize, L::kDisplayFont);
    p.countDown->color = L::kCardText;
    p.countDown->outlineWidth = 0;

    p.watchButton = WatchButton(w, card, p);
    p.noThanksButton = NoThanksButton(w, card);
    return p;
}

}  // namespace GameScene
