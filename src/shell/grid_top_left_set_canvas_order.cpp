#include "shell/grid_top_left_set_canvas_order.h"

#include <algorithm>
#include <vector>

#include "core/listener_manager.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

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
    if (wrapped_) FadeWrapped(1, kDuration);
}

void GridTopLeftSetCanvasOrder::OnDestroy() {
    floatTweener.Kill();
    rowTweener.Kill();
    LM::onSceneLoaded->RemoveListener<&GridTopLeftSetCanvasOrder::ForceClose>(this);
    LM::onGameStart->RemoveListener<&GridTopLeftSetCanvasOrder::OnGameStart>(this);
}

void GridTopLeftSetCanvasOrder::ForceClose() {
    floatTweener.Kill();
    rowTweener.Kill();
    const int n = int(gameObject()->children().size());
    std::vector<rt::Canvas*> canvases;
    gameObject()->GetComponentsInChildren(canvases, true);
    int i = 0;
    for (rt::Canvas* c : canvases) {
        if (c->gameObject() == gameObject()) continue;
        c->overrideSorting = true;
        c->sortingOrder = baseSortingOrder + n - i;
        ++i;
    }
    if (grid) (alongX ? grid->spacing.x : grid->spacing.y) = closeValue;
    if (grid && wrapped_) {
        grid->constraint = rt::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        grid->spacing.y = 0;
    }
    isOpen = false;
    std::vector<rt::CanvasGroup*> groups;
    gameObject()->GetComponentsInChildren(groups, true);
    for (rt::CanvasGroup* g : groups) {
        g->alpha = 0;
        g->interactable = false;
    }
    FadeStepAside(1, 0);
    if (wrapped_) FadeWrapped(1, 0);
    wrapped_ = false;
    if (hint) hint->alpha = 0;
}

int GridTopLeftSetCanvasOrder::WrapColumns() {
    if (!grid || !alongX || reservedWidth <= 0) return 0;
    rt::RectTransform* canvas = nullptr;
    for (rt::SceneObject* p = gameObject(); p; p = p->parent())
        if (auto* r = p->GetComponent<rt::RectTransform>()) canvas = r;
    if (!canvas) return 0;
    int n = 0;
    for (rt::SceneObject* c : gameObject()->children()) n += c->activeSelf() ? 1 : 0;
    const float step = grid->cellSize.x + openValue;
    const float room = canvas->rect().w - reservedWidth + openValue;
    const int fit = step > 0 ? std::max(1, int(room / step)) : n;
    return n > fit ? fit : 0;
}

namespace {

// Fades each group to `alpha` (at once when duration <= 0), cutting short any fade under way.
void FadeEach(std::vector<rt::Ref<rt::CanvasGroup>>& groups, float alpha, float duration) {
    for (auto& ref : groups) {
        rt::CanvasGroup* g = ref.get();
        if (!g) continue;
        rt::DOKill(&g->alpha);
        if (duration <= 0)
            g->alpha = alpha;
        else
            rt::DOFloat(g, &g->alpha, alpha, duration).SetTarget(&g->alpha);
    }
}

}  // namespace

void GridTopLeftSetCanvasOrder::FadeWrapped(float alpha, float duration) {
    FadeEach(stepAsideWhenWrapped, alpha, duration);
}

// Just under the last row of open buttons.
void GridTopLeftSetCanvasOrder::PlaceHint(int rows) {
    if (!hint || !grid) return;
    auto* r = hint->gameObject()->GetComponent<rt::RectTransform>();
    if (!r) return;
    const float below = rows * grid->cellSize.y + (rows - 1) * openValue + openValue * 2;
    r->SetAnchoredPosition({r->anchoredPosition().x, -below});
}

void GridTopLeftSetCanvasOrder::FadeStepAside(float alpha, float duration) {
    FadeEach(stepAside, alpha, duration);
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
    rowTweener.Kill();
    const float target = isOpen ? closeValue : openValue;
    if (!isOpen) {
        const int columns = WrapColumns();
        if (columns > 0 && grid) {
            // Rows start stacked under the first one and open downwards with it.
            grid->constraint = rt::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = columns;
            if (!wrapped_) grid->spacing.y = -grid->cellSize.y;
        }
        wrapped_ = columns > 0;
        int n = 0;
        for (rt::SceneObject* c : gameObject()->children()) n += c->activeSelf() ? 1 : 0;
        PlaceHint(wrapped_ ? (n + columns - 1) / columns : 1);
        // It fades in with the buttons, empty until a press says something.
        if (hint)
            if (auto* t = hint->gameObject()->GetComponent<rt::Text>()) t->text.clear();
    }
    if (grid) {
        rt::GridLayoutGroup* g = grid.get();
        floatTweener = rt::DOFloat(g, alongX ? &g->spacing.x : &g->spacing.y, target, kDuration);
        if (wrapped_)
            rowTweener =
                rt::DOFloat(g, &g->spacing.y, isOpen ? -g->cellSize.y : openValue, kDuration);
    }
    if (wrapped_) FadeWrapped(isOpen ? 1.0f : 0.0f, kDuration);
    if (imageEngrenage) {
        rt::Transform* gear = imageEngrenage->transform();
        rt::Vec3 e = gear->localEulerAngles();
        e.z += isOpen ? -360.0f : 360.0f;
        rt::DOLocalRotate(gear, e, kDuration, rt::RotateMode::FastBeyond360);
    }
    FadeGroups(isOpen ? 0.0f : 1.0f, !isOpen);
    FadeStepAside(isOpen ? 1.0f : 0.0f, kDuration);
    isOpen = !isOpen;
}
