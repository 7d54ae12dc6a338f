#pragma once
// A scrolling card grid on a window wider than the portrait reference (a landscape window, a
// tablet): the grid takes more columns as the width allows, and the header's side buttons move
// in from the window's far corners to the edges of the grid. Portrait windows keep the layout
// the builder made, untouched.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

class WideGridLayout : public rt::Component {
  public:
    RT_COMPONENT(WideGridLayout)
    WideGridLayout() = default;
    WideGridLayout(const WideGridLayout& o)
        : rt::Component(o),
          canvas(o.canvas),
          view(o.view),
          grids(o.grids),
          edges(o.edges),
          mostColumns(o.mostColumns),
          columnStep(o.columnStep),
          sideMargin(o.sideMargin) {}

    rt::Ref<rt::RectTransform> canvas;  // a root canvas: the window in canvas units
    rt::Ref<rt::RectTransform> view;    // stretched over the canvas, sideMargin in from each side
    std::vector<rt::Ref<rt::GridLayoutGroup>> grids;  // fixed column counts, the same cells
    std::vector<rt::Ref<rt::RectTransform>> edges;    // anchored on the left or the right side
    int mostColumns = 6;
    int columnStep = 1;  // columns are added this many at a time (rows that read as a pattern)
    float sideMargin = 40;

    // Columns of a canvas this wide, and how far the grid's column then sits in from each side.
    int ColumnsFor(float canvasWidth) const;
    float InsetFor(float canvasWidth) const;

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(canvas);
        map.Remap(view);
        for (auto& g : grids) map.Remap(g);
        for (auto& e : edges) map.Remap(e);
    }

  protected:
    void Update() override;

  private:
    // The builder's layout, read before the first change.
    struct Base {
        bool read = false;
        int columns = 0;
        float cell = 0, spacing = 0, viewWidth = 0;
        std::vector<float> edgeX;
    };
    Base base_;
    float laidOutFor_ = 0;  // canvas width of the last layout; 0: the builder's
    void ReadBase();
};
