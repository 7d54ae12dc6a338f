#include "scenes/game_scene_fall_beat.h"

#include "platform/ui/ui_objects.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "scoring/fall_beat.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Label;

namespace {
// Above the middle, where the falling ball is not: the ball drops below the road's centre.
constexpr rt::Vec2 kBeatPos{0, 330};
constexpr rt::Vec2 kBeatSize{900, 380};
constexpr float kScoreFontSize = 210;
constexpr float kBestFontSize = 72;
}  // namespace

namespace GameScene {

FallBeat* BuildFallBeat(rt::World& w, rt::SceneObject* root) {
    rt::RectTransform* panel = Element(w, "FallBeat", root, kBeatPos, kBeatSize);
    auto* beat = root->AddComponent<FallBeat>();
    beat->panel = panel->gameObject();
    beat->scoreText = Label(w, "FallScore", panel->gameObject(), {0, 60}, {900, 240}, "0",
                            kScoreFontSize, L::kDisplayFont);
    rt::Text* best = Label(w, "FallBest", panel->gameObject(), {0, -130}, {900, 110}, "",
                           kBestFontSize, L::kDisplayFont);
    best->color = L::kAccent;
    beat->bestText = best;
    panel->gameObject()->SetActive(false);
    return beat;
}

}  // namespace GameScene
