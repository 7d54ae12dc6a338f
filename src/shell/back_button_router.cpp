/*
 * Listens for Back while enabled and offers each press to one taker after another, returning at
 * the first that accepts, so a press never does two things. When several popups are showing,
 * TopCloser ranks them by where their buttons fall in the interface's draw list.
 */
#include "shell/back_button_router.h"

#include <vector>

#include "gameplay/game_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_system.h"
#include "shell/close_on_back.h"
#include "shell/pause_menu.h"
#include "shell/quit_confirm.h"

namespace {

// Position in the interface's drawing order of what the button draws; later is in front.
int DrawIndex(rt::UiSystem& ui, CloseOnBack& c) {
    const rt::Button* b = c.button.get();
    const auto& items = ui.drawList();
    // Scans from the end, so a button drawn by several graphics is ranked by its front-most one.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].graphic && items[i].graphic->gameObject() == b->gameObject()) return int(i);
    return -1;
}

bool OnTitle() {
    // With no GameManager this is false, so no quit question appears.
    const GameManager* gm = GameManager::instance;
    return gm && !gm->gameIsStarted && !gm->isGameOver && !gm->fallInProgress;
}

}  // namespace

void BackButtonRouter::OnEnable() {
    rt::Input::Get().onBack.AddListener<&BackButtonRouter::OnBack>(this);
}

void BackButtonRouter::OnDisable() {
    rt::Input::Get().onBack.RemoveListener<&BackButtonRouter::OnBack>(this);
}

CloseOnBack* BackButtonRouter::TopCloser() {
    std::vector<CloseOnBack*> marks;
    for (rt::SceneObject* root : world().roots()) {
        if (root->isTemplate() || !root->activeInHierarchy()) continue;
        root->GetComponentsInChildren(marks, false);
    }
    rt::UiSystem& ui = world().Extension<rt::UiSystem>();
    CloseOnBack* top = nullptr;
    // Starts below DrawIndex's -1, so a showing popup whose button is not drawn can still be
    // chosen. Indices -1, 12 and 7 pick 12; on a tie the first found stays.
    int topIndex = -2;
    for (CloseOnBack* c : marks) {
        if (!c->IsShowing()) continue;
        const int i = DrawIndex(ui, *c);
        if (i > topIndex) top = c, topIndex = i;
    }
    return top;
}

void BackButtonRouter::OnBack() {
    PauseMenu* pause = PauseMenu::instance;
    if (pause && pause->isPaused()) {
        pause->Resume();
        return;
    }
    if (CloseOnBack* top = TopCloser()) {
        top->Close();
        return;
    }
    if (pause && PauseMenu::CanPause()) {
        pause->Pause();
        return;
    }
    if (QuitConfirm* quit = QuitConfirm::instance; quit && OnTitle()) quit->Show();
}
