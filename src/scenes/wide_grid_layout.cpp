#include "scenes/wide_grid_layout.h"

#include <algorithm>
#include <cmath>

void WideGridLayout::ReadBase() {
    const rt::GridLayoutGroup* g = grids.empty() ? nullptr : grids.front().get();
    if (!g) return;
    base_.columns = g->constraintCount;
    base_.cell = g->cellSize.x;
    base_.spacing = g->spacing.x;
    base_.viewWidth = view ? view->sizeDelta().x : 0;
    base_.edgeX.clear();
    for (auto& e : edges) base_.edgeX.push_back(e ? e->anchoredPosition().x : 0);
    base_.read = true;
}

// With 3 base columns, cell 300, spacing 20 and side margins of 40, a width of 1920 fits
// floor(1860 / 320) = 5 columns.
int WideGridLayout::ColumnsFor(float canvasWidth) const {
    const float pitch = base_.cell + base_.spacing;
    if (pitch <= 0) return base_.columns;
    const int fit = int(std::floor((canvasWidth - 2 * sideMargin + base_.spacing) / pitch));
    const int step = std::max(1, columnStep);
    const int extra = std::max(0, fit - base_.columns) / step * step;
    return std::clamp(base_.columns + extra, base_.columns, std::max(base_.columns, mostColumns));
}

// Those 5 columns span 1580, so the inset is (1920 - 1580 - 80) / 2 = 130.
float WideGridLayout::InsetFor(float canvasWidth) const {
    const int n = ColumnsFor(canvasWidth);
    const float grid = float(n) * base_.cell + float(n - 1) * base_.spacing;
    return std::max(0.0f, (canvasWidth - grid - 2 * sideMargin) / 2);
}

void WideGridLayout::Update() {
    const rt::RectTransform* c = canvas.get();
    if (!c) return;
    const float width = c->rect().w;
    if (width <= 0 || width == laidOutFor_) return;
    if (!base_.read) ReadBase();
    if (!base_.read) return;
    const int columns = ColumnsFor(width);
    const float inset = InsetFor(width);
    // A portrait canvas the builder's layout already fits is left as it was made.
    if (laidOutFor_ == 0 && columns == base_.columns && inset == 0) return;
    laidOutFor_ = width;
    for (auto& g : grids)
        if (rt::GridLayoutGroup* grid = g.get()) grid->constraintCount = columns;
    if (rt::RectTransform* v = view.get())
        v->SetSizeDelta({base_.viewWidth - 2 * inset, v->sizeDelta().y});
    for (size_t i = 0; i < edges.size(); ++i)
        if (rt::RectTransform* e = edges[i].get())
            e->SetAnchoredPosition({base_.edgeX[i] + (e->anchorMin().x < 0.5f ? inset : -inset),
                                    e->anchoredPosition().y});
}
