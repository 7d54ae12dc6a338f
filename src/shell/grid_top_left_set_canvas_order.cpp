/*
 * Folds and spreads a grid of buttons by tweening one spacing value, while canvas groups fade the
 * buttons and whatever has to step aside. Start launches a routine that snaps the grid shut, then
 * waits for the listener bus and subscribes, so each scene load snaps it shut again. OnClicked is
 * the animated toggle, and isOpen decides which way it goes.
 */
#include "shell/grid_top_left_set_canvas_order.h"

#include <vector>

#include "core/listener_manager.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

using LM = ListenerManager;

void GridTopLeftSetCanvasOrder::Start() {
    StartRoutine(StartUp());
}

rt::Routine GridTopLeftSetCanvasOrder::StartUp() {
    // Comes before the wait, so the first folding doesn't depend on the bus existing.
    ForceClose();
    while (!ListenerManager::instance) co_await rt::NextFrame();
    LM::onSceneLoaded->AddListener<&GridTopLeftSetCanvasOrder::ForceClose>(this);
    LM::onGameStart->AddListener<&GridTopLeftSetCanvasOrder::OnGameStart>(this);
}

// The run may start with the buttons spread; they leave with the title, and what stepped
// aside for them comes back.
void GridTopLeftSetCanvasOrder::OnGameStart() {
    FadeStepAside(1, kDuration);
}

void GridTopLeftSetCanvasOrder::OnDestroy() {
    floatTweener.Kill();
    LM::onSceneLoaded->RemoveListener<&GridTopLeftSetCanvasOrder::ForceClose>(this);
    LM::onGameStart->RemoveListener<&GridTopLeftSetCanvasOrder::OnGameStart>(this);
}

void GridTopLeftSetCanvasOrder::ForceClose() {
    floatTweener.Kill();
    const int n = int(gameObject()->children().size());
    std::vector<rt::Canvas*> canvases;
    gameObject()->GetComponentsInChildren(canvases, true);
    int i = 0;
    for (rt::Canvas* c : canvases) {
        // The search can return this object's own canvas too; it is skipped and uses up no number.
        if (c->gameObject() == gameObject()) continue;
        c->overrideSorting = true;
        // Falls by one per canvas, so the first is on top: base 10 with 4 children, one canvas
        // each, gives 14, 13, 12, 11.
        c->sortingOrder = baseSortingOrder + n - i;
        ++i;
    }
    if (grid) (alongX ? grid->spacing.x : grid->spacing.y) = closeValue;
    isOpen = false;
    std::vector<rt::CanvasGroup*> groups;
    gameObject()->GetComponentsInChildren(groups, true);
    for (rt::CanvasGroup* g : groups) {
        g->alpha = 0;
        g->interactable = false;
    }
    FadeStepAside(1, 0);
}

void GridTopLeftSetCanvasOrder::FadeStepAside(float alpha, float duration) {
    for (auto& ref : stepAside) {
        rt::CanvasGroup* g = ref.get();
        if (!g) continue;
        // Fades are keyed by the address of the alpha they drive (see SetTarget below), so this
        // stops an earlier fade that would overwrite the new value.
        rt::DOKill(&g->alpha);
        if (duration <= 0)
            g->alpha = alpha;
        else
            rt::DOFloat(g, &g->alpha, alpha, duration).SetTarget(&g->alpha);
    }
}

void GridTopLeftSetCanvasOrder::FadeGroups(float alpha, bool interactable) {
    std::vector<rt::CanvasGroup*> groups;
    gameObject()->GetComponentsInChildren(groups, true);
    for (rt::CanvasGroup* g : groups) {
        rt::DOKill(&g->alpha);
        rt::DOFloat(g, &g->alpha, alpha, kDuration).SetTarget(&g->alpha);
        g->interactable = interactable;
    }
}

void GridTopLeftSetCanvasOrder::OnClicked() {
    floatTweener.Kill();
    const float target = isOpen ? closeValue : openValue;
    if (grid) {
        rt::GridLayoutGroup* g = grid.get();
        floatTweener = rt::DOFloat(g, alongX ? &g->spacing.x : &g->spacing.y, target, kDuration);
    }
    if (imageEngrenage) {
        rt::Transform* gear = imageEngrenage->transform();
        rt::Vec3 e = gear->localEulerAngles();
        // A full turn ends at the angle it began with; FastBeyond360 makes the gear travel it
        // instead of taking the shortest way, which is no movement.
        e.z += isOpen ? -360.0f : 360.0f;
        rt::DOLocalRotate(gear, e, kDuration, rt::RotateMode::FastBeyond360);
    }
    FadeGroups(isOpen ? 0.0f : 1.0f, !isOpen);
    FadeStepAside(isOpen ? 1.0f : 0.0f, kDuration);
    // Flipped last, because the targets above are chosen from the state before the click.
    isOpen = !isOpen;
}
