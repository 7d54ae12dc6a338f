#include "scenes/game_scene_rewards.h"

#include "economy/animate_gift_panel_image.h"
#include "economy/button_daily_gift.h"
#include "economy/wheel_of_fortune_congratulation_popup.h"
#include "economy/wheel_of_fortune_helper.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/ui_objects.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "scoring/progression.h"
#include "shell/canvas_menu_manager.h"
#include "shell/close_on_back.h"
#include "shell/notification_helper.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;
using Tobrelle::DailyGift::ButtonDailyGift;

namespace {

// Left of the title screen, between the level label and the progression bar.
constexpr rt::Vec2 kGiftPos{-400, 300};
constexpr float kGiftSize = 150;
// Just under the gift: with a height of 70 the timer's top edge is at -75, exactly the lower edge
// of the 150 wide button.
constexpr rt::Vec2 kGiftTimerPos{0, -110};
constexpr rt::Vec2 kGiftTimerSize{260, 70};
constexpr uint32_t kIconGift = 0xf06b;
constexpr uint32_t kIconVideo = 0xf03d;
// One below the wheel's 16, so the wheel screen is drawn over the gift panel.
constexpr int kGiftSortingOrder = 15;

// This size and the two claim positions below also serve the wheel's congratulation card, so a
// change here moves both screens.
constexpr rt::Vec2 kPanelCardSize{860, 980};
constexpr rt::Vec2 kHeadlinePos{0, 340};
constexpr rt::Vec2 kPanelGiftPos{0, 60};
constexpr float kPanelGiftSize = 300;
constexpr rt::Vec2 kClaimX2Pos{0, -230};
constexpr rt::Vec2 kClaimPos{0, -390};

// Fills the gift's headline and reward button fields on the way and returns the group for the
// caller to store. The panel stays an active object and is hidden by its group alone. Both claim
// buttons keep the address of `gift`, which must therefore outlive them.
rt::CanvasGroup* RewardPanel(rt::World& w, ButtonDailyGift& gift) {
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasDailyGift", kGiftSortingOrder);
    rt::SceneObject* root = canvas->gameObject();
    rt::RectTransform* panel = Element(w, "PanelDailyRewarded", root, {}, {1080, 1920});
    panel->Stretch();
    rt::SceneObject* p = panel->gameObject();
    auto* group = p->AddComponent<rt::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksTouches = false;
    Panel(w, "Backdrop", p, {}, {0, 0}, L::kBackdrop, 0)
        ->gameObject()
        ->GetComponent<rt::RectTransform>()
        ->Stretch();
    rt::SceneObject* card =
        Panel(w, "Card", p, {}, kPanelCardSize, L::kCard, L::kCardRadius)->gameObject();
    rt::Text* headline =
        Label(w, "Headline", card, kHeadlinePos, {780, 140}, Term("DAILY_GIFT", "Daily gift"),
              L::kPopupTitleFontSize, L::kDisplayFont);
    headline->color = L::kCardText;
    headline->outlineWidth = 0;
    gift.dailyGiftmainText = headline;

    rt::RectTransform* art = Element(w, "GiftImage", card, kPanelGiftPos, {kPanelGiftSize, 300});
    // The animation sits on the holder of both icons, so whatever it does to this transform
    // carries the gift and the diamond together.
    art->gameObject()->AddComponent<AnimateGiftPanelImage>();
    Icon(w, "Gift", art->gameObject(), {}, kPanelGiftSize, kIconGift, L::kAccent);
    Icon(w, "Diamond", art->gameObject(), {120, -110}, 110, L::kIconDiamond, L::kDiamond);

    rt::Image* x2 = Panel(w, "ButtonDailyGiftClaimX2", card, kClaimX2Pos, L::kWatchSize, L::kWatch,
                          L::kWatchSize.y * 0.5f);
    Icon(w, "PlayIcon", x2->gameObject(), {-L::kWatchSize.x * 0.5f + 90, 0}, L::kWatchIconSize,
         kIconVideo, L::kText);
    Label(w, "Text", x2->gameObject(), {40, 0}, {L::kWatchSize.x - 200, 120},
          Term("CLAIM_X2", "Claim x2"), L::kWatchFontSize, L::kDisplayFont)
        ->outlineWidth = 0;
    x2->gameObject()
        ->AddComponent<rt::Button>()
        ->onClick.AddListener<&ButtonDailyGift::OnClickedGetRewardWithRewardedVideo>(&gift);
    gift.RewardButton = x2->gameObject();

    rt::Text* claim = Label(w, "ButtonDailyGiftClaim", card, kClaimPos, L::kNoThanksSize,
                            Term("CLAIM", "Claim"), L::kNoThanksFontSize, L::kTextFont);
    claim->color = L::kMuted;
    claim->outlineWidth = 0;
    claim->fontStyle = rt::FontStyle::Underline;
    // A label takes no touches by default, and this one has no background to take them for it.
    // Without this line the button on it would never be pressed.
    claim->raycastTarget = true;
    claim->gameObject()
        ->AddComponent<rt::Button>()
        ->onClick.AddListener<&ButtonDailyGift::OnClickedGetRewardWithoutRewardedVideo>(&gift);
    CloseOnBack::Add(claim->gameObject()->GetComponent<rt::Button>());  // Back takes the plain gift
    return group;
}

// The wheel screen, a canvas over the menu, in canvas units of the 1080x1920 reference.
constexpr int kWheelSortingOrder = 16;
// The slice angle, the fill amount and the number of reward slots all follow from this count: 8
// gives slices of 45 degrees.
constexpr int kWheelSegments = 8;
constexpr rt::Vec2 kWheelPos{0, 120};
constexpr float kWheelSize = 820;
constexpr float kRimWidth = 26;
constexpr float kHubSize = 130;
// Measured from the wheel's centre, 270 of its 410 radius. The helper receives it as
// `labelPosition`; the labels themselves are created at the centre.
constexpr rt::Vec3 kSegmentLabelPos{0, 270, 0};
constexpr rt::Vec2 kWheelTitlePos{0, 680};
constexpr rt::Vec2 kSpinPos{0, -500};
constexpr rt::Vec2 kSpinSize{560, 170};
constexpr uint32_t kIconPointer = 0xf0d7;
const rt::Color kSegmentNormal = rt::Color::Hex(0x4a6cf7);
const rt::Color kSegmentMax = L::kAccent;
const rt::Color kSegmentTextNormal = rt::Color::Hex(0xffffff);
const rt::Color kSegmentTextMax = L::kCardText;
// Darker than the popups' backdrop: the title behind would read through the wheel's title.
const rt::Color kWheelBackdrop = rt::Color::Hex(0x0d1630, 0.88f);
const rt::Color kDivider = rt::Color::Hex(0xffffff, 0.85f);

// An `icon` of 0 means none. The text is then centred and 60 narrower than the button, so the 560
// wide spin button gets 500. With an icon the text moves 40 to the right and gives up 200 instead,
// which keeps it clear of the icon near the left end.
rt::Button* WideButton(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                       rt::Vec2 size, rt::Color color, const std::string& text, uint32_t icon,
                       rt::Text** label = nullptr) {
    rt::Image* bg = Panel(w, name, parent, pos, size, color, size.y * 0.5f);
    if (icon) Icon(w, "Icon", bg->gameObject(), {-size.x * 0.5f + 90, 0}, 56, icon, L::kText);
    rt::Text* t =
        Label(w, "Text", bg->gameObject(), {icon ? 40.0f : 0.0f, 0},
              {size.x - (icon ? 200 : 60), 120}, text, L::kWatchFontSize, L::kDisplayFont);
    t->outlineWidth = 0;
    if (label) *label = t;
    return bg->gameObject()->AddComponent<rt::Button>();
}

void WheelDisc(rt::World& w, rt::SceneObject* root, WheelOfFortuneHelper& h) {
    rt::RectTransform* frame = Element(w, "WheelFrame", root, kWheelPos, {kWheelSize, kWheelSize});
    rt::SceneObject* f = frame->gameObject();
    auto* wheel = f->AddComponent<rt::PrizeWheel>();
    h._Game = wheel;
    rt::RectTransform* rotor = Element(w, "Rotor", f, {}, {kWheelSize, kWheelSize});
    wheel->rotor = rotor;
    const float seg = 360.0f / kWheelSegments;
    for (int k = 0; k < kWheelSegments; ++k) {
        const std::string name = "Segment" + std::to_string(k);
        rt::RectTransform* s =
            Element(w, name.c_str(), rotor->gameObject(), {}, {kWheelSize, kWheelSize});
        s->transform()->SetLocalEulerAngles({0, 0, -seg * float(k)});  // clockwise from the top
        auto* segment = s->gameObject()->AddComponent<rt::PrizeWheelSegment>();
        rt::Image* bg = Panel(w, "Background", s->gameObject(), {}, {kWheelSize, kWheelSize},
                              kSegmentNormal, 0);
        bg->shape = rt::ImageShape::Circle;
        bg->fillMethod = rt::ImageFill::Radial360;
        bg->fillOrigin = 2;
        bg->fillClockwise = true;
        bg->fillAmount = 1.0f / kWheelSegments;
        bg->raycastTarget = false;
        rt::RectTransform* pivot = Element(w, "LabelPivot", s->gameObject(), {}, {10, 10});
        pivot->transform()->SetLocalEulerAngles({0, 0, -seg * 0.5f});
        rt::Text* t =
            Label(w, "Text", pivot->gameObject(), {}, {220, 110}, "", 76, L::kDisplayFont);
        t->outlineWidth = 0;
        h.list_PrizeWheel_Reward.emplace_back(segment);
        h.list_PrizeWheel_Reward_text.emplace_back(t);
        wheel->segments.emplace_back(segment);
        // The line between this segment and the one before it.
        rt::RectTransform* line =
            Element(w, "Divider", s->gameObject(), {}, {8, kWheelSize * 0.5f});
        line->SetPivot({0.5f, 0});
        rt::Image* li = line->gameObject()->AddComponent<rt::Image>();
        li->color = kDivider;
        li->raycastTarget = false;
    }
    rt::Image* rim =
        Panel(w, "Rim", f, {}, {kWheelSize + kRimWidth, kWheelSize + kRimWidth}, L::kAccent, 0);
    rim->shape = rt::ImageShape::Circle;
    rim->stroke = kRimWidth;
    rim->raycastTarget = false;
    rt::Image* hub = Panel(w, "Hub", f, {}, {kHubSize, kHubSize}, L::kCard, 0);
    hub->shape = rt::ImageShape::Circle;
    hub->raycastTarget = false;
    Icon(w, "HubDiamond", f, {}, kHubSize * 0.55f, L::kIconDiamond, L::kDiamond);
    Icon(w, "Pointer", f, {0, kWheelSize * 0.5f + 10}, 150, kIconPointer, L::kAccent);
    h.backgroundColorNormal = kSegmentNormal;
    h.backgroundColorMax = kSegmentMax;
    h.textColorNormal = kSegmentTextNormal;
    h.textColorMax = kSegmentTextMax;
    h.labelPosition = kSegmentLabelPos;
}

// Builds the result popup over the wheel. `screen` is the wheel's own group and `spinLabel` the
// text of the spin button, so that button must exist before this call. The text and both claim
// buttons go to the helper, and no click is bound here.
void Congratulation(rt::World& w, rt::SceneObject* root, WheelOfFortuneHelper& h,
                    rt::CanvasGroup* screen, rt::Text* spinLabel) {
    rt::RectTransform* panel = Element(w, "ImageCongratulation", root, {}, {1080, 1920});
    panel->Stretch();
    rt::SceneObject* p = panel->gameObject();
    auto* group = p->AddComponent<rt::CanvasGroup>();
    group->ignoreParentGroups = true;  // the screen behind stops taking touches, not these
    auto* popup = p->AddComponent<WheelOfFortuneCongratulationPopup>();
    popup->parentCanvasGroup = screen;
    popup->textLANCER = spinLabel;
    Panel(w, "Backdrop", p, {}, {0, 0}, L::kBackdrop, 0)
        ->gameObject()
        ->GetComponent<rt::RectTransform>()
        ->Stretch();
    rt::SceneObject* card =
        Panel(w, "Card", p, {}, kPanelCardSize, L::kCard, L::kCardRadius)->gameObject();
    rt::RectTransform* art = Element(w, "DiamondImage", card, {0, 230}, {260, 260});
    art->gameObject()->AddComponent<AnimateGiftPanelImage>();
    Icon(w, "Diamond", art->gameObject(), {}, 240, L::kIconDiamond, L::kDiamond);
    rt::Text* text =
        Label(w, "TextCongratulation", card, {0, -20}, {780, 240}, "", 64, L::kDisplayFont);
    text->color = L::kCardText;
    text->outlineWidth = 0;
    h.textCongratulation = text;
    h.buttonCongratulationClaimX2 =
        WideButton(w, "ButtonWheelClaimX2", card, kClaimX2Pos, L::kWatchSize, L::kWatch,
                   Term("CLAIM_X2", "Claim x2"), kIconVideo);
    rt::Text* claim = Label(w, "ButtonWheelClaim", card, kClaimPos, L::kNoThanksSize,
                            Term("CLAIM", "Claim"), L::kNoThanksFontSize, L::kTextFont);
    claim->color = L::kMuted;
    claim->outlineWidth = 0;
    claim->fontStyle = rt::FontStyle::Underline;
    claim->raycastTarget = true;
    h.buttonCongratulationClaim = claim->gameObject()->AddComponent<rt::Button>();
    // Back takes the plain claim, not the doubled one.
    CloseOnBack::Add(h.buttonCongratulationClaim.get());
    h.imageCongratulation = p;
    // Switched off last; the helper holds the object in `imageCongratulation` to bring it up.
    p->SetActive(false);
}

}  // namespace

namespace GameScene {

void BuildWheelOfFortune(rt::World& w, CanvasMenuManager& menu) {
    Progression* bar = menu.progression ? menu.progression->GetComponent<Progression>() : nullptr;
    if (!bar) return;
    // This is a template rather than a live canvas, so its RectTransform and Canvas are added by
    // hand instead of through rt::CreateCanvas. The references set on the helper and the popup
    // point inside this tree; keep it so, or the template would depend on objects outside it.
    rt::SceneObject* root = w.CreateTemplate("WheelOfFortuneCanvas");
    root->AddComponent<rt::RectTransform>();
    root->AddComponent<rt::Canvas>()->sortingOrder = kWheelSortingOrder;
    auto* screen = root->AddComponent<rt::CanvasGroup>();
    auto* h = root->AddComponent<WheelOfFortuneHelper>();
    h->wheelOfFortuneCanvas = root;
    Panel(w, "Backdrop", root, {}, {0, 0}, kWheelBackdrop, 0)
        ->gameObject()
        ->GetComponent<rt::RectTransform>()
        ->Stretch();
    Label(w, "Title", root, kWheelTitlePos, {960, 150}, Term("WHEEL_OF_FORTUNE", "Lucky wheel"),
          L::kPopupTitleFontSize, L::kDisplayFont)
        ->color = L::kAccent;
    WheelDisc(w, root, *h);
    rt::Text* spinLabel = nullptr;
    // The call also fills `spinLabel`, which the popup takes below, so the two must stay in this
    // order.
    h->buttonLaunch = WideButton(w, "ButtonWheelSpin", root, kSpinPos, kSpinSize, L::kWatch,
                                 Term("SPIN", "SPIN!"), 0, &spinLabel);
    // No way out but the spin: the opening has spent the bar, so Back points at the button.
    CloseOnBack::AddNudge(h->buttonLaunch.get());
    Congratulation(w, root, *h, screen, spinLabel);
    // Handed over at the very end, so the bar never holds a half-built wheel.
    bar->wheelOfFortuneTemplate = root;
}

void BuildDailyGift(rt::World& w, CanvasMenuManager& menu) {
    rt::SceneObject* parent = menu.centerButtonParent->gameObject();
    rt::RectTransform* r = Element(w, "ButtonDailyGift", parent, kGiftPos, {kGiftSize, kGiftSize});
    rt::SceneObject* o = r->gameObject();
    // The object stays off while the component is added and its fields are filled, and goes on
    // again at the end. The gift component thus becomes active with its image, timer and panel in
    // place.
    o->SetActive(false);
    auto* gift = o->AddComponent<ButtonDailyGift>();
    gift->image = Panel(w, "Background", o, {}, {kGiftSize, kGiftSize}, L::kAccent, kGiftSize / 2);
    Icon(w, "Icon", o, {0, 4}, kGiftSize * 0.55f, kIconGift, L::kCardText);
    gift->txt_timer =
        Label(w, "TextTimer", o, kGiftTimerPos, kGiftTimerSize, "", 48, L::kDisplayFont);
    o->AddComponent<rt::Button>()->onClick.AddListener<&ButtonDailyGift::OnClickedOpenPanelReward>(
        gift);
    // The panel lives on its own canvas, not under this button, so it does not scale or hide with
    // the title's central group.
    gift->panelDailyRewarded = RewardPanel(w, *gift);
    o->SetActive(true);
}

void BuildNotifications(rt::World& w) {
    // The helper needs no menu and no fields, so a bare object is enough to carry it.
    w.CreateObject("NotificationHelper")->AddComponent<NotificationHelper>();
}

}  // namespace GameScene
