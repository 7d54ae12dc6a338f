#pragma once
// The diamond rewards beside the menus: the gift button with its reward panel, the wheel of
// fortune screen the progression bar opens, and the reminders that invite the player back.
namespace rt {
class World;
}
namespace Tobrelle::Menu {
class CanvasMenuManager;
}

namespace GameScene {
void BuildDailyGift(rt::World& w, Tobrelle::Menu::CanvasMenuManager& menu);
void BuildWheelOfFortune(rt::World& w, Tobrelle::Menu::CanvasMenuManager& menu);
void BuildNotifications(rt::World& w);
}  // namespace GameScene
