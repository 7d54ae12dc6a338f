#pragma once
// The small settings buttons at the top left, folded under the gear: a press on the gear
// spreads them downwards (grid spacing openValue) while they fade in, the next folds them back
// (closeValue, negative, so they tuck under the gear) while they fade out. Each child draws on
// its own canvas, the first on top, so folded buttons hide behind the gear. What the spread
// buttons would cover (stepAside) fades out while they are out. When a single row would reach
// into the room kept free at the right (reservedWidth), the buttons spread over more rows
// instead, and what those rows cover (stepAsideWhenWrapped) fades too.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"

class GridTopLeftSetCanvasOrder : public rt::Component {
  public:
    RT_COMPONENT(GridTopLeftSetCanvasOrder)
    GridTopLeftSetCanvasOrder() = default;
    GridTopLeftSetCanvasOrder(const GridTopLeftSetCanvasOrder& o)
        : rt::Component(o),
          grid(o.grid),
          openValue(o.openValue),
          closeValue(o.closeValue),
          isOpen(o.isOpen),
          imageEngrenage(o.imageEngrenage),
          baseSortingOrder(o.baseSortingOrder),
          alongX(o.alongX),
          stepAside(o.stepAside),
          reservedWidth(o.reservedWidth),
          stepAsideWhenWrapped(o.stepAsideWhenWrapped),
          hint(o.hint) {}

    static constexpr float kDuration = 0.3f;

    rt::Ref<rt::GridLayoutGroup> grid;
    float openValue = 8.54f;
    float closeValue = -50.6f;
    bool isOpen = false;
    rt::Ref<rt::Image> imageEngrenage;  // the gear
    // The children's drawing orders count up from here, so the group draws with its canvas.
    int baseSortingOrder = 0;
    // The buttons spread sideways (a one-row grid) instead of downwards.
    bool alongX = false;
    // Fade out while the buttons are spread over them, back in when they fold.
    std::vector<rt::Ref<rt::CanvasGroup>> stepAside;
    // Canvas width the buttons leave free (margins, the diamond counter); 0: never wrap.
    float reservedWidth = 0;
    std::vector<rt::Ref<rt::CanvasGroup>> stepAsideWhenWrapped;
    // A line under the buttons (what a press changed); hidden whenever they fold.
    rt::Ref<rt::CanvasGroup> hint;
    rt::Tween floatTweener;
    rt::Tween rowTweener;

    // Columns the open buttons take when one row does not fit; 0 when it does.
    int WrapColumns();

    void ForceClose();
    void OnClicked();
    void OnGameStart();

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(grid);
        m.Remap(imageEngrenage);
        for (auto& g : stepAside) m.Remap(g);
        for (auto& g : stepAsideWhenWrapped) m.Remap(g);
        m.Remap(hint);
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    void FadeGroups(float alpha, bool interactable);
    void FadeStepAside(float alpha, float duration);
    void FadeWrapped(float alpha, float duration);
    void PlaceHint(int rows);
    bool wrapped_ = false;
};
