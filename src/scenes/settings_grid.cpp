#include "scenes/settings_grid.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "publisher/button_gdpr.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "scenes/palettes.h"
#include "shell/accessibility_buttons.h"
#include "shell/button_animation.h"
#include "shell/button_ghost.h"
#include "shell/button_sound_effect.h"
#include "shell/button_vibrate.h"
#include "shell/close_on_back.h"
#include "shell/force_widgets.h"
#include "shell/grid_top_left_set_canvas_order.h"
#include "shell/night_mode_element.h"
#include "shell/night_mode_icon_handler.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;

namespace {

constexpr float kCell = 130;
constexpr float kIconSize = 70;
// Icon font glyphs.
constexpr uint32_t kLock = 0xf023, kGear = 0xf013, kSpeaker = 0xf028, kCross = 0xf00d,
                   kPhone = 0xf10b, kMarkLeft = 0xf104, kMarkRight = 0xf105, kMoon = 0xf186,
                   kSun = 0xf185, kAdjust = 0xf042, kPause = 0xf04c, kSliders = 0xf1de,
                   kFont = 0xf031, kCheck = 0xf00c;
// Day and night looks of the round buttons: a light disc with a dark icon by day, a dark
// disc with a light icon at night.
constexpr rt::Color kDiscDay = rt::Color::Hex(0xffffff, 0.92f);
constexpr rt::Color kDiscNight = rt::Color::Hex(0x1d2440, 0.92f);
constexpr rt::Color kIconDay = L::kCardText;
constexpr rt::Color kIconNight = rt::Color::Hex(0xe8ecf8);
constexpr rt::Color kOffMark = rt::Color::Hex(0xff5a79);
constexpr rt::Color kOnMark = rt::Color::Hex(0x2fbf6a);
constexpr rt::Vec2 kHintSize{900, 64};
constexpr float kHintFontSize = 40;

void DayAndNight(rt::Graphic* g, rt::Color day, rt::Color night) {
    auto* e = g->gameObject()->AddComponent<NightModeElement>();
    if (auto* img = dynamic_cast<rt::Image*>(g)) e->image = img;
    if (auto* t = dynamic_cast<rt::Text*>(g)) e->text = t;
    e->colorEnabled = day;
    e->colorDisabled = night;
    g->color = day;
}

// One round button of the grid, drawn on its own canvas.
rt::SceneObject* RoundButton(rt::World& w, const char* name, rt::SceneObject* grid, bool fades) {
    rt::Image* disc = Panel(w, name, grid, {}, {kCell, kCell}, kDiscDay, 0);
    disc->shape = rt::ImageShape::Circle;
    DayAndNight(disc, kDiscDay, kDiscNight);
    rt::SceneObject* o = disc->gameObject();
    // With overrideSorting the button's canvas is sorted by its own order instead of its parent's.
    o->AddComponent<rt::Canvas>()->overrideSorting = true;
    // The three toggles pass true. The gear passes false and gets no group, being the button that
    // unfolds the others.
    if (fades) o->AddComponent<rt::CanvasGroup>();
    o->AddComponent<rt::Button>();
    o->AddComponent<ButtonAnimation>();
    return o;
}

rt::Image* ButtonIcon(rt::World& w, const char* name, rt::SceneObject* button, rt::Vec2 pos,
                      float size, uint32_t glyph) {
    rt::Image* i = Icon(w, name, button, pos, size, glyph, kIconDay);
    DayAndNight(i, kIconDay, kIconNight);
    return i;
}

void SoundToggle(rt::World& w, rt::SceneObject* grid) {
    rt::SceneObject* o = RoundButton(w, "ButtonFX", grid, true);
    ButtonIcon(w, "Speaker", o, {}, kIconSize, kSpeaker);
    // Made with Icon and not ButtonIcon, so the cross has no night colour and stays red on both
    // discs. It sits 130 * 0.22 = 28.6 units right of and below the centre, 42 units in size.
    rt::Image* off =
        Icon(w, "imageNO", o, {kCell * 0.22f, -kCell * 0.22f}, kIconSize * 0.6f, kCross, kOffMark);
    off->gameObject()->AddComponent<ForceUiImageColor>()->color = kOffMark;
    auto* fx = o->AddComponent<ButtonFX>();
    fx->imageNO = off->gameObject();
    o->GetComponent<rt::Button>()->onClick.AddListener<&ButtonFX::OnClicked>(fx);
}

void VibrateToggle(rt::World& w, rt::SceneObject* grid) {
    rt::SceneObject* o = RoundButton(w, "ButtonVibrate", grid, true);
    auto* v = o->AddComponent<ButtonVibrate>();
    v->phone = ButtonIcon(w, "Phone", o, {}, kIconSize, kPhone);
    // The two marks flank the phone at 130 * 0.27 = 35.1 units from the centre, and each follows
    // day and night like the phone itself.
    v->vibrateLeft =
        ButtonIcon(w, "VibrateLeft", o, {-kCell * 0.27f, 0}, kIconSize * 0.6f, kMarkLeft);
    v->vibrateRight =
        ButtonIcon(w, "VibrateRight", o, {kCell * 0.27f, 0}, kIconSize * 0.6f, kMarkRight);
    v->parent = o;
    o->GetComponent<rt::Button>()->onClick.AddListener<&ButtonVibrate::OnClicked>(v);
}

void NightModeToggle(rt::World& w, rt::SceneObject* grid) {
    rt::SceneObject* o = RoundButton(w, "ButtonNightMode", grid, true);
    auto* h = o->AddComponent<NightModeIconHandler>();
    h->spriteNight = kMoon;
    h->spriteSun = kSun;
    // Starts as the sun, in keeping with the day colours that DayAndNight paints first; the
    // handler holds both glyphs and this image.
    h->image = ButtonIcon(w, "Icon", o, {}, kIconSize, kSun);
    h->colorNight = Palettes::NightSky();
    o->GetComponent<rt::Button>()->onClick.AddListener<&NightModeIconHandler::OnClicked>(h);
}

// A toggle shows a check while on; the sensitivity shows its step. All share the hint line.
void AccessibilityToggle(rt::World& w, rt::SceneObject* grid, const char* name,
                         AccessibilityButton::Kind kind, uint32_t glyph, rt::CanvasGroup* hint) {
    rt::SceneObject* o = RoundButton(w, name, grid, true);
    auto* a = o->AddComponent<AccessibilityButton>();
    a->kind = kind;
    a->hint = hint->gameObject()->GetComponent<rt::Text>();
    if (kind == AccessibilityButton::Kind::Sensitivity) {
        ButtonIcon(w, "Icon", o, {0, kCell * 0.12f}, kIconSize * 0.7f, glyph);
        a->value = Label(w, "Step", o, {0, -kCell * 0.24f}, {kCell * 0.5f, kCell * 0.32f}, "3",
                         kCell * 0.26f, L::kDisplayFont);
        a->value->color = kIconDay;
        a->value->outlineWidth = 0;
        DayAndNight(a->value.get(), kIconDay, kIconNight);
    } else {
        ButtonIcon(w, "Icon", o, {}, kIconSize, glyph);
        rt::Image* on = Icon(w, "imageON", o, {kCell * 0.24f, -kCell * 0.24f}, kIconSize * 0.5f,
                             kCheck, kOnMark);
        on->gameObject()->AddComponent<ForceUiImageColor>()->color = kOnMark;
        a->onMark = on->gameObject();
    }
    o->GetComponent<rt::Button>()->onClick.AddListener<&AccessibilityButton::OnClicked>(a);
}

// Under the buttons: what the last press changed, in words.
rt::CanvasGroup* HintLine(rt::World& w, rt::SceneObject* parent) {
    rt::Text* t =
        Label(w, "SettingsHint", parent, {}, kHintSize, "", kHintFontSize, L::kDisplayFont);
    t->halign = rt::draw2d::HAlign::Left;
    t->bestFit = true;
    t->bestFitMinSize = kHintFontSize * 0.6f;
    auto* r = t->gameObject()->GetComponent<rt::RectTransform>();
    r->SetAnchor({0, 1});
    r->SetPivot({0, 1});
    auto* g = t->gameObject()->AddComponent<rt::CanvasGroup>();
    g->alpha = 0;
    g->blocksTouches = false;
    g->interactable = false;
    return g;
}

// Removes itself at start unless the kit reports a consent regime.
void ConsentButton(rt::World& w, rt::SceneObject* grid) {
    rt::SceneObject* o = RoundButton(w, "ButtonGDPR", grid, true);
    ButtonIcon(w, "Lock", o, {}, kIconSize, kLock);
    auto* gdpr = o->AddComponent<ButtonGDPR>();
    o->GetComponent<rt::Button>()->onClick.AddListener<&ButtonGDPR::OnClicked>(gdpr);
}

// The ghost of the best run; its own block, so more switches can join the row around it.
constexpr uint32_t kHistory = 0xf1da;
void GhostToggle(rt::World& w, rt::SceneObject* grid) {
    rt::SceneObject* o = RoundButton(w, "ButtonGhost", grid, true);
    ButtonIcon(w, "Ghost", o, {}, kIconSize, kHistory);
    rt::Image* off =
        Icon(w, "imageNO", o, {kCell * 0.22f, -kCell * 0.22f}, kIconSize * 0.6f, kCross, kOffMark);
    off->gameObject()->AddComponent<ForceUiImageColor>()->color = kOffMark;
    auto* g = o->AddComponent<ButtonGhost>();
    g->imageNO = off->gameObject();
    o->GetComponent<rt::Button>()->onClick.AddListener<&ButtonGhost::OnClicked>(g);
}

}  // namespace

namespace GameScene {

void BuildSettingsGrid(rt::World& w, rt::SceneObject* parent, int sortingOrder) {
    rt::RectTransform* r = Element(w, "GridTopLeft", parent, {}, {kCell, kCell});
    r->SetAnchor({0, 1});
    r->SetPivot({0, 1});
    rt::SceneObject* o = r->gameObject();
    auto* grid = o->AddComponent<rt::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    // One row along the top: a column would open over the title's left edge.
    grid->constraint = rt::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    auto* folding = o->AddComponent<GridTopLeftSetCanvasOrder>();
    folding->alongX = true;
    folding->grid = grid;
    folding->baseSortingOrder = sortingOrder;

    rt::SceneObject* gear = RoundButton(w, "ButtonSettings", o, false);
    folding->imageEngrenage = ButtonIcon(w, "Engrenage", gear, {}, kIconSize, kGear);
    gear->GetComponent<rt::Button>()->onClick.AddListener<&GridTopLeftSetCanvasOrder::OnClicked>(
        folding);
    // Back folds the settings away when they are out.
    CloseOnBack::Add(gear->GetComponent<rt::Button>(), [](CloseOnBack& c) {
        auto* f = c.gameObject()->parent()->GetComponent<GridTopLeftSetCanvasOrder>();
        return f && f->isOpen;
    });
    SoundToggle(w, o);
    VibrateToggle(w, o);
    NightModeToggle(w, o);
    // Under the gear, so the title's groups (which scale out child by child) stay as they were.
    rt::CanvasGroup* hint = HintLine(w, gear);
    folding->hint = hint;
    using K = AccessibilityButton::Kind;
    AccessibilityToggle(w, o, "ButtonColourSafe", K::ColourSafe, kAdjust, hint);
    AccessibilityToggle(w, o, "ButtonReducedMotion", K::ReducedMotion, kPause, hint);
    AccessibilityToggle(w, o, "ButtonSensitivity", K::Sensitivity, kSliders, hint);
    AccessibilityToggle(w, o, "ButtonLargeText", K::LargeText, kFont, hint);
    ConsentButton(w, o);
    GhostToggle(w, o);
}

}  // namespace GameScene
