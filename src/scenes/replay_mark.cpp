#include "scenes/replay_mark.h"

#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"

namespace L = MenuLayout;

namespace {
// Above the menus and the popups: a replay is never mistaken for play.
constexpr int kSortingOrder = 900;
constexpr rt::Vec2 kPillSize = {300, 96};
// In the strip above the level bar and between the settings row and the diamonds.
constexpr float kTop = 24;
constexpr rt::Color kPill = rt::Color::Hex(0x0d1630, 0.72f);
constexpr rt::Color kDot = rt::Color::Hex(0xff4d5e);
constexpr uint32_t kCircle = 0xf111;
}  // namespace

namespace GameScene {

void BuildReplayMark(rt::World& w) {
    rt::Canvas* canvas = rt::CreateCanvas(w, "CanvasReplay", kSortingOrder);
    canvas->gameObject()->DontDestroyOnLoad();
    rt::Image* pill =
        GameSceneUi::Panel(w, "ReplayMark", canvas->gameObject(), {}, kPillSize, kPill, 48);
    auto* r = pill->gameObject()->GetComponent<rt::RectTransform>();
    r->SetAnchor({0.5f, 1});
    r->SetPivot({0.5f, 1});
    r->SetAnchoredPosition({0, -kTop});
    GameSceneUi::Icon(w, "Dot", pill->gameObject(), {-96, 0}, 30, kCircle, kDot);
    rt::Text* label =
        GameSceneUi::Label(w, "ReplayLabel", pill->gameObject(), {24, 0}, {200, 80},
                           GameSceneUi::Term("REPLAY", "Replay"), 52, L::kDisplayFont);
    label->outlineWidth = 0;
}

}  // namespace GameScene
