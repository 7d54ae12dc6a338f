/*
 * Builds a hidden card with a title and a restart button over a stretched backdrop, all under the
 * root it is given. The menu controller receives the panel's canvas group through `gameOverMenu`,
 * and the restart click goes straight back to that controller, so the controller must live as long
 * as the button. The panel object is switched off as the last step, once its tree is complete.
 */
#include "scenes/game_scene_game_over.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "scenes/game_scene_widgets.h"
#include "scenes/menu_layout.h"
#include "shell/canvas_menu_manager.h"

namespace L = MenuLayout;
using GameSceneUi::Element;
using GameSceneUi::Label;
using GameSceneUi::Panel;
using GameSceneUi::Term;

namespace {
constexpr rt::Vec2 kCardSize{860, 620};
// Below the middle, so the fall beat's "New best!" line above it stays clear of the card.
constexpr rt::Vec2 kCardPos{0, -130};
constexpr rt::Vec2 kTitlePos{0, 140};
constexpr rt::Vec2 kRestartPos{0, -120};
}  // namespace

namespace GameScene {

void BuildGameOverPanel(rt::World& w, CanvasMenuManager& menu, rt::SceneObject* root) {
    rt::RectTransform* panel = Element(w, "GameOverMenu", root, {}, {0, 0});
    panel->Stretch();
    // The panel is hidden twice: this group makes it clear and deaf to touches, and the object
    // itself ends up inactive. Showing it means undoing both.
    auto* group = panel->gameObject()->AddComponent<rt::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksTouches = false;
    menu.gameOverMenu = group;
    // The dimmed backdrop takes every touch: only the restart leaves the panel.
    Panel(w, "Backdrop", panel->gameObject(), {}, {0, 0}, L::kBackdrop, 0)
        ->gameObject()
        ->GetComponent<rt::RectTransform>()
        ->Stretch();
    rt::SceneObject* card =
        Panel(w, "Card", panel->gameObject(), kCardPos, kCardSize, L::kCard, L::kCardRadius)
            ->gameObject();
    rt::Text* title = Label(w, "Title", card, kTitlePos, {760, 130}, Term("GAME_OVER", "Game over"),
                            L::kPopupTitleFontSize, L::kDisplayFont);
    title->color = L::kCardText;
    title->outlineWidth = 0;
    // A radius of half the height rounds the ends fully, so the button is a pill.
    rt::Image* bg = Panel(w, "ButtonRestart", card, kRestartPos, L::kWatchSize, L::kWatch,
                          L::kWatchSize.y * 0.5f);
    rt::Text* label = Label(w, "RestartText", bg->gameObject(), {}, L::kWatchSize,
                            Term("RESTART", "Restart"), L::kWatchFontSize, L::kDisplayFont);
    label->outlineWidth = 0;
    auto* button = bg->gameObject()->AddComponent<rt::Button>();
    button->onClick.AddListener<&CanvasMenuManager::OnClickedRestart>(&menu);
    panel->gameObject()->SetActive(false);
}

}  // namespace GameScene
