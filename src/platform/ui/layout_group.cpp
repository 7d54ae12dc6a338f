#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/math/bits.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace rt {

namespace {

// Calls f(child) for each active child that has a rectangle, in sibling order.
template <class F>
int ForEachChild(RectTransform& self, F&& f) {
    int n = 0;
    for (SceneObject* c : self.gameObject()->children()) {
        if (!c->activeSelf()) continue;
        if (auto* r = c->GetComponent<RectTransform>()) {
            f(*r);
            ++n;
        }
    }
    return n;
}

// Puts a child's top-left corner at (left, top) measured from the group's top-left corner.
void Place(RectTransform& child, float left, float top, Vec2 size) {
    child.KeepTransformMoveOut();
    child.SetAnchor({0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(
        {left + child.pivot().x * size.x, -top - (1 - child.pivot().y) * size.y});
}

}  // namespace

LayoutGroup::Settings LayoutGroup::settings() const {
    return {padding.left,   padding.right,         padding.top,
            padding.bottom, float(childAlignment), float(fitContent ? 1 : 0)};
}

HorizontalLayoutGroup::Settings HorizontalLayoutGroup::settings() const {
    Settings s = LayoutGroup::settings();
    s[6] = spacing;
    return s;
}

VerticalLayoutGroup::Settings VerticalLayoutGroup::settings() const {
    Settings s = LayoutGroup::settings();
    s[6] = spacing;
    return s;
}

GridLayoutGroup::Settings GridLayoutGroup::settings() const {
    Settings s = LayoutGroup::settings();
    s[6] = cellSize.x;
    s[7] = cellSize.y;
    s[8] = spacing.x;
    s[9] = spacing.y;
    s[10] = float(constraint);
    s[11] = BitCast<float>(constraintCount);
    return s;
}

// The alignment value counts row by row through a 3x3 table: 5 gives 5 % 3 = 2, so 1 (right) here,
// and 5 / 3 = 1, so 0.5 (middle) in AlignY.
float LayoutGroup::AlignX() const {
    return float(int(childAlignment) % 3) * 0.5f;
}
float LayoutGroup::AlignY() const {
    return float(int(childAlignment) / 3) * 0.5f;
}

Vec2 HorizontalLayoutGroup::Arrange(RectTransform& self) {
    const UiRect& r = self.rect();
    float total = 0, tallest = 0;
    int n = ForEachChild(self, [&](RectTransform& c) {
        total += c.sizeDelta().x;
        tallest = std::max(tallest, c.sizeDelta().y);
    });
    if (n > 1) total += spacing * float(n - 1);
    float innerW = r.w - padding.left - padding.right;
    float innerH = r.h - padding.top - padding.bottom;
    float x = padding.left + std::max(0.0f, innerW - total) * AlignX();
    ForEachChild(self, [&](RectTransform& c) {
        Vec2 size = c.sizeDelta();
        float top = padding.top + (innerH - size.y) * AlignY();
        Place(c, x, top, size);
        x += size.x + spacing;
    });
    return {total + padding.left + padding.right, tallest + padding.top + padding.bottom};
}

Vec2 VerticalLayoutGroup::Arrange(RectTransform& self) {
    const UiRect& r = self.rect();
    float total = 0, widest = 0;
    int n = ForEachChild(self, [&](RectTransform& c) {
        total += c.sizeDelta().y;
        widest = std::max(widest, c.sizeDelta().x);
    });
    if (n > 1) total += spacing * float(n - 1);
    float innerW = r.w - padding.left - padding.right;
    float innerH = r.h - padding.top - padding.bottom;
    float y = padding.top + std::max(0.0f, innerH - total) * AlignY();
    ForEachChild(self, [&](RectTransform& c) {
        Vec2 size = c.sizeDelta();
        float left = padding.left + (innerW - size.x) * AlignX();
        Place(c, left, y, size);
        y += size.y + spacing;
    });
    return {widest + padding.left + padding.right, total + padding.top + padding.bottom};
}

void GridLayoutGroup::GridSize(int n, Vec2 groupSize, int& cols, int& rows) const {
    cols = rows = 0;
    if (n <= 0) return;
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            cols = std::min(count, n);
            rows = (n + count - 1) / count;
            return;
        case Constraint::FixedRowCount:
            rows = std::min(count, n);
            cols = (n + count - 1) / count;
            return;
        case Constraint::Flexible: {
            float inner = groupSize.x - padding.left - padding.right;
            float step = cellSize.x + spacing.x;
            // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: inner
            // 320, cells 100 and spacing 10 give 330 / 110 = 3. The small allowance keeps rounding
            // from losing a column that just fits.
            int fit = step > 0 ? int(std::floor((inner + spacing.x + 1e-3f) / step)) : n;
            // Even a group narrower than one cell keeps one column, so the division below is
            // defined.
            cols = std::clamp(fit, 1, n);
            rows = (n + cols - 1) / cols;
            return;
        }
    }
}

Vec2 GridLayoutGroup::Arrange(RectTransform& self) {
    const UiRect& r = self.rect();
    int n = ForEachChild(self, [](RectTransform&) {});
    int cols, rows;
    GridSize(n, r.size(), cols, rows);
    Vec2 block{cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
               rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    float innerW = r.w - padding.left - padding.right;
    float innerH = r.h - padding.top - padding.bottom;
    float x0 = padding.left + std::max(0.0f, innerW - block.x) * AlignX();
    float y0 = padding.top + std::max(0.0f, innerH - block.y) * AlignY();
    int i = 0;
    // With no children rows and cols are 0, but then the lambda that divides by them never runs.
    ForEachChild(self, [&](RectTransform& c) {
        // Row by row for a column count, column by column for a row count.
        int col = constraint == Constraint::FixedRowCount ? i / rows : i % cols;
        int row = constraint == Constraint::FixedRowCount ? i % rows : i / cols;
        Place(c, x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize);
        ++i;
    });
    return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

}  // namespace rt
