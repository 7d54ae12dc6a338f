#include "platform/ui/layout_group.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_fixture.h"

namespace rt::test {
namespace {

class LayoutTest : public UiFixture {
  protected:
    RectTransform* group = nullptr;
    RectTransform* kids[5] = {};
    void SetUp() override {
        UiFixture::SetUp();
        ui.SetScreenSize(1080, 1920);  // one unit is one pixel
        group = Element("group", canvas, {500, 400});
        group->SetAnchor({0, 1});
        group->SetPivot({0, 1});
        group->SetAnchoredPosition({100, -100});  // top-left corner at (100, 1820)
        for (int i = 0; i < 5; ++i) {
            kids[i] = Element("kid", group, {60.0f + 10 * i, 50});
            kids[i]->SetPivot({0.5f, 0.5f});
        }
    }
    // Top-left corner of a child relative to the group's top-left, y down.
    Vec2 Corner(RectTransform* r) {
        UiRect w = r->windowRect();
        return {w.x - 100, 1820 - w.yMax()};
    }
};

TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 7, 7};
    Frame();
    // 500 wide minus padding fits 4 cells of 100 with spacing 10.
    const Vec2 want[5] = {{5, 7}, {115, 7}, {225, 7}, {335, 7}, {5, 107}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Corner(kids[i]).x, want[i].x, 0.01f) << i;
        EXPECT_NEAR(Corner(kids[i]).y, want[i].y, 0.01f) << i;
        EXPECT_FLOAT_EQ(kids[i]->windowRect().w, 100);
    }
    // With child 1 inactive, children 0, 2, 3 and 4 fill two columns: 2 lands at x 5 + 100 + 10 =
    // 115, and 3 opens the second row at y 7 + 80 + 20 = 107.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    kids[1]->gameObject()->SetActive(false);  // inactive children take no cell
    Frame();
    EXPECT_NEAR(Corner(kids[2]).x, 115, 0.01f);
    EXPECT_NEAR(Corner(kids[3]).y, 107, 0.01f);
    EXPECT_NEAR(Corner(kids[4]).x, 115, 0.01f);

    grid->childAlignment = ChildAlignment::UpperCenter;  // block of 210 in 490 centred
    Frame();
    EXPECT_NEAR(Corner(kids[0]).x, 5 + 140, 0.01f);
}

TEST_F(LayoutTest, HorizontalRowWithSpacingPaddingAndFit) {
    auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 52.63f;
    row->padding.left = 10;
    row->childAlignment = ChildAlignment::MiddleLeft;
    Frame();
    float x = 10;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Corner(kids[i]).x, x, 0.01f) << i;
        EXPECT_NEAR(Corner(kids[i]).y, (400 - 50) / 2.0f, 0.01f) << i;
        x += 60 + 10 * i + 52.63f;
    }
    row->fitContent = true;
    Frame();
    EXPECT_NEAR(group->rect().w, 10 + (60 + 70 + 80 + 90 + 100) + 4 * 52.63f, 0.01f);
    EXPECT_FLOAT_EQ(group->rect().h, 400);  // only the row's axis is fitted
}

TEST_F(LayoutTest, VerticalColumnStacksDownwards) {
    auto* col = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    col->spacing = 5;
    col->padding.top = 3;
    Frame();
    // Height 50 plus spacing 5 puts the tops 55 apart: 3, 58, 113, 168, 223.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Corner(kids[i]).y, 3 + 55 * i, 0.01f) << i;
}

}  // namespace
}  // namespace rt::test
