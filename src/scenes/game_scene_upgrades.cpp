#include "scenes/game_scene_upgrades.h"

#include "economy/button_upgrade.h"
#include "economy/upgrade_manager.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "scenes/decorations.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "shell/button_hide_decor.h"
#include "shell/canvas_menu_manager.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Icon;
using GameSceneUi::Label;
using GameSceneUi::Panel;

namespace {

// The upgrade button stands at the right of the road on the title screen, clear of the
// title, the touch hint and the bottom row.
constexpr rt::Vec2 kUpgradePos{372, -60};
constexpr rt::Vec2 kUpgradeSize{236, 176};
constexpr float kUpgradeRadius = 44;
constexpr rt::Color kUpgradeColor = rt::Color::Hex(0x2fc46b);
constexpr uint32_t kIconWorld = 0xf1bb;  // a tree
constexpr uint32_t kIconArrow = 0xf063;  // arrow pointing down at the button
constexpr uint32_t kIconEye = 0xf06e;    // decoration shown
constexpr uint32_t kIconNo = 0xf05e;     // the "off" mark over it
constexpr rt::Color kBadge = rt::Color::Hex(0xff3d68);
// In the upgrade button's column and clear of it: that card reaches down to -60 - 88 = -148, this
// disc up to -230 + 55 = -175.
constexpr rt::Vec2 kHideDecorPos{372, -230};
constexpr float kHideDecorSize = 110;

rt::Button* MakeButton(rt::Image* graphic) {
    graphic->raycastTarget = true;
    auto* b = graphic->gameObject()->AddComponent<rt::Button>();
    b->targetGraphic = graphic;
    return b;
}

void UpgradeButton(rt::World& w, rt::SceneObject* parent) {
    rt::Image* card =
        Panel(w, "ButtonUpgrade", parent, kUpgradePos, kUpgradeSize, kUpgradeColor, kUpgradeRadius);
    rt::SceneObject* o = card->gameObject();
    MakeButton(card);
    auto* b = o->AddComponent<ButtonUpgrade>();
    Icon(w, "Icon", o, {-40, 34}, 92, kIconWorld, L::kText);
    b->level_TM = Label(w, "Level", o, {62, 40}, {90, 80}, "0", 64, L::kDisplayFont);
    // The price row keeps clear of the card's bottom edge.
    Icon(w, "DiamondIcon", o, {-66, -44}, 54, L::kIconDiamond, L::kDiamond);
    b->price_TM = Label(w, "Price", o, {26, -44}, {140, 60}, "100", 60, L::kDisplayFont);
    rt::RectTransform* arrow = Element(w, "NotifArrow", o, {0, ButtonUpgrade::kArrowY}, {80, 80});
    Icon(w, "Arrow", arrow->gameObject(), {}, 70, kIconArrow, L::kAccent);
    b->notifArrow = arrow;
    rt::Image* badge = Panel(w, "NotifBadge", o, {kUpgradeSize.x / 2 - 8, kUpgradeSize.y / 2 - 8},
                             {52, 52}, kBadge, 26);
    badge->raycastTarget = false;
    Label(w, "Mark", badge->gameObject(), {}, {34, 34}, "!", 30, L::kDisplayFont);
    b->notifBadge = badge->gameObject()->GetComponent<rt::RectTransform>();
}

rt::SceneObject* HideDecorButton(rt::World& w, rt::SceneObject* parent) {
    rt::Image* disc = Panel(w, "ButtonHideDecor", parent, kHideDecorPos,
                            {kHideDecorSize, kHideDecorSize}, L::kBackdrop, kHideDecorSize / 2);
    MakeButton(disc);
    rt::SceneObject* o = disc->gameObject();
    auto* toggle = o->AddComponent<ButtonHideDecor>();
    Icon(w, "Eye", o, {}, 64, kIconEye, L::kText);
    toggle->imageNO = Icon(w, "ImageNO", o, {}, 92, kIconNo, kBadge)->gameObject();
    return o;
}

}  // namespace

namespace GameScene {

void BuildUpgradeWorld(rt::World& w) {
    // The manager and its scenery outlive reloads; a new load has nothing to add.
    if (UpgradeManager::instance) return;
    rt::SceneObject* o = w.CreateObject("UpgradeManager");
    // Switched off while it is filled, so the manager wakes up with its scenery root and templates
    // in place.
    o->SetActive(false);
    auto* u = o->AddComponent<UpgradeManager>();
    u->PREFAB_DECOR = w.CreateObject("Decor", o);
    for (rt::SceneObject* t : Decorations::BuildTemplates(w)) u->UPGRADABLES.emplace_back(t);
    o->SetActive(true);
}

void BuildUpgradeButtons(rt::World& w, Tobrelle::Menu::CanvasMenuManager& menu) {
    // Without a centre parent the buttons hang from the menu's own object, at the same offsets.
    rt::SceneObject* center =
        menu.centerButtonParent ? menu.centerButtonParent->gameObject() : menu.gameObject();
    UpgradeButton(w, center);
    menu.buttonHideDecor = HideDecorButton(w, center);
}

}  // namespace GameScene
