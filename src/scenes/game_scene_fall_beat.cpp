#include "scenes/game_scene_fall_beat.h"

#include "platform/ui/ui_objects.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "scoring/fall_beat.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Label;

namespace {
// The run's score grows where the in-game score stood (it shrinks away behind it), and the
// best line comes under it, above the falling ball.
constexpr rt::Vec2 kBeatSize{900, 450};
constexpr rt::Vec2 kBeatPos{0, L::kScorePos.y - 95};
constexpr float kScoreFontSize = L::kScoreFontSize;
constexpr float kBestFontSize = 72;
}  // namespace

namespace GameScene {

FallBeat* BuildFallBeat(rt::World& w, rt::SceneObject* root) {
    rt::RectTransform* panel = Element(w, "FallBeat", root, kBeatPos, kBeatSize);
    panel->SetAnchor({0.5f, 1});
    auto* beat = root->AddComponent<FallBeat>();
    beat->panel = panel->gameObject();
    beat->scoreText = Label(w, "FallScore", panel->gameObject(), {0, 95}, L::kScoreSize, "0",
                            kScoreFontSize, L::kDisplayFont);
    rt::Text* best = Label(w, "FallBest", panel->gameObject(), {0, -165}, {900, 110}, "",
                           kBestFontSize, L::kDisplayFont);
    best->color = L::kAccent;
    beat->bestText = best;
    panel->gameObject()->SetActive(false);
    return beat;
}

}  // namespace GameScene
