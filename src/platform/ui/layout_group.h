#pragma once
// Layout groups place their active children (anchored at the group's top-left) one after
// another: in a row, in a column, or in a grid of fixed cells. Children keep their sizes
// except in a grid, where each takes the cell size.
#include <array>

#include "platform/runtime/component.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Where the block of children sits when it is smaller than the group.
enum class ChildAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    // Resize the group to hold its children (along the axis it lays out; both for a grid).
    bool fitContent = false;

    // Positions the children inside the group's computed rectangle; returns the size the
    // children need (padding included).
    virtual Vec2 Arrange(RectTransform& self) = 0;
    // The axes fitContent resizes.
    virtual bool FitsWidth() const { return true; }
    virtual bool FitsHeight() const { return true; }

    // Every setting Arrange reads, so the interface pass can tell when one changed.
    using Settings = std::array<float, 12>;
    virtual Settings settings() const;

  protected:
    // Fraction of the free space put before the block (0 start, 0.5 middle, 1 end).
    float AlignX() const;
    float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    RT_COMPONENT(HorizontalLayoutGroup)
    float spacing = 0;
    Vec2 Arrange(RectTransform& self) override;
    bool FitsHeight() const override { return false; }
    Settings settings() const override;
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    RT_COMPONENT(VerticalLayoutGroup)
    float spacing = 0;
    Vec2 Arrange(RectTransform& self) override;
    bool FitsWidth() const override { return false; }
    Settings settings() const override;
};

class GridLayoutGroup : public LayoutGroup {
  public:
    RT_COMPONENT(GridLayoutGroup)
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for n children in a group this wide and tall.
    void GridSize(int n, Vec2 groupSize, int& cols, int& rows) const;
    Vec2 Arrange(RectTransform& self) override;
    // A flexible grid takes its width as given and grows downwards.
    bool FitsWidth() const override { return constraint != Constraint::Flexible; }
    Settings settings() const override;
};

}  // namespace rt
