#pragma once
// The shop on a window wider than the portrait reference (a landscape window, a tablet): the
// grid takes as many columns as the width holds, up to six, so a page shows at once, and the
// header's counter and close button move in to the edges of that grid instead of the window's
// far corners. Portrait windows keep the layout the builder made, untouched.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

class ShopWideLayout : public rt::Component {
  public:
    RT_COMPONENT(ShopWideLayout)
    ShopWideLayout() = default;
    ShopWideLayout(const ShopWideLayout& o)
        : rt::Component(o),
          canvas(o.canvas),
          counter(o.counter),
          close(o.close),
          view(o.view),
          pages{o.pages[0], o.pages[1]} {}

    static constexpr int kMostColumns = 6;

    rt::Ref<rt::RectTransform> canvas;  // the shop canvas's root: the window in canvas units
    rt::Ref<rt::RectTransform> counter, close, view;
    rt::Ref<rt::GridLayoutGroup> pages[2];

    // Columns for a canvas this wide: the portrait count, more as the width allows.
    static int ColumnsFor(float canvasWidth);
    // How far the grid's column sits in from each side of a canvas this wide.
    static float InsetFor(float canvasWidth);

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(canvas);
        map.Remap(counter);
        map.Remap(close);
        map.Remap(view);
        for (auto& p : pages) map.Remap(p);
    }

  protected:
    void Update() override;

  private:
    float laidOutFor_ = 0;  // canvas width of the last layout; 0: the builder's
};
