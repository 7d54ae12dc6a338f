/*
 * Polls the canvas width and lays the shop out again only when it changes. The column count comes
 * first, the side inset follows from it, and the two then place grids, header and view.
 */
#include "scenes/shop_wide_layout.h"

#include <algorithm>
#include <cmath>

#include "scenes/shop_layout.h"

namespace L = ShopLayout;

namespace {
float GridWidth(int columns) {
    return float(columns) * L::kCellSize.x + float(columns - 1) * L::kCellSpacing.x;
}
}  // namespace

int ShopWideLayout::ColumnsFor(float canvasWidth) {
    // One extra gap makes every column cost a cell plus a gap: with cells of 300, gaps of 20 and
    // margins of 40, a width of 1400 gives 1340 / 320, so 4.
    const float room = canvasWidth - 2 * L::kSideMargin + L::kCellSpacing.x;
    const int fit = int(std::floor(room / (L::kCellSize.x + L::kCellSpacing.x)));
    return std::clamp(fit, L::kColumns, kMostColumns);
}

float ShopWideLayout::InsetFor(float canvasWidth) {
    const float column = GridWidth(ColumnsFor(canvasWidth)) + 2 * L::kSideMargin;
    return std::max(0.0f, (canvasWidth - column) / 2);
}

void ShopWideLayout::Update() {
    const rt::RectTransform* c = canvas.get();
    if (!c) return;
    const float width = c->rect().w;
    // Not laid out yet, unchanged, or a portrait canvas the builder's layout already fits.
    if (width <= 0 || width == laidOutFor_) return;
    // Skips only before the first relayout; a window that was wide and turns narrow still has to
    // be laid out again.
    if (laidOutFor_ == 0 && ColumnsFor(width) == L::kColumns && InsetFor(width) == 0) return;
    laidOutFor_ = width;
    const float inset = InsetFor(width);
    for (auto& p : pages)
        if (rt::GridLayoutGroup* g = p.get()) g->constraintCount = ColumnsFor(width);
    if (rt::RectTransform* r = counter.get())
        r->anchoredPosition.x = inset + L::kSideMargin + L::kCounterSize.x / 2;
    if (rt::RectTransform* r = close.get())
        r->anchoredPosition.x = -inset - L::kSideMargin - L::kCloseSize / 2;
    if (rt::RectTransform* r = view.get())
        r->Stretch(inset + L::kSideMargin, inset + L::kSideMargin, L::kGridBottom, L::kGridTop);
}
