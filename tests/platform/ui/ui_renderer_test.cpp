#include "platform/ui/ui_renderer.h"

#include "platform/render/gl_fixture.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"

namespace rt::test {
namespace {

// Interface frames drawn offscreen at 64x96 and checked at a few pixels. The window is wider
// than the reference, so the canvas fits its height: 96/1920, 20 units a pixel, 1280 across.
class UiRenderTest : public rt::testing::GlFixture {
  protected:
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        ui = &world_.Extension<UiSystem>();
        ui->SetScreenSize(64, 96);
        canvas = CreateCanvas(world_, "Canvas");
    }
    Image* Img(Component* parent, Vec2 size, Color c, Vec2 pos = {}) {
        RectTransform* r = CreateUiObject(world_, "img", parent, size);
        r->SetAnchoredPosition(pos);
        Image* im = r->gameObject()->AddComponent<Image>();
        im->color = c;
        return im;
    }
    static void ExpectColor(Color got, Color want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 0.03f) << where;
        EXPECT_NEAR(got.g, want.g, 0.03f) << where;
        EXPECT_NEAR(got.b, want.b, 0.03f) << where;
    }
};

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kBlack{0, 0, 0};

TEST_F(UiRenderTest, ShapesMasksGroupsAndCanvasOrder) {
    Image* back = Img(canvas, {}, kRed);
    back->gameObject()->GetComponent<RectTransform>()->Stretch();
    // A circle in the middle (27 px across): its centre is blue, the corners of its box not.
    Image* dot = Img(canvas, {540, 540}, kBlue);
    dot->shape = ImageShape::Circle;
    // A mask above it (27x13 px around (32, 78)) with a child as wide as the window: clipped
    // at the mask's sides.
    Image* view = Img(canvas, {540, 270}, kBlack, {0, 600});
    view->gameObject()->AddComponent<Mask>();
    Img(view, {1280, 100}, kGreen);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.05f);
    ExpectColor(Pixel(2, 2), kRed, "background");
    ExpectColor(Pixel(32, 48), kBlue, "circle centre");
    ExpectColor(Pixel(32 - 11, 48 - 11), kRed, "outside the circle, inside its box");
    ExpectColor(Pixel(32, 78), kGreen, "masked child inside the mask");
    ExpectColor(Pixel(4, 78), kRed, "masked child cut at the mask");

    // A later canvas with a higher order covers everything; at half alpha it blends.
    Canvas* over = CreateCanvas(world_, "Over", 3);
    auto* group = over->gameObject()->AddComponent<CanvasGroup>();
    Image* cover = Img(over, {}, kBlack);
    cover->gameObject()->GetComponent<RectTransform>()->Stretch();
    group->alpha = 0.5f;
    Frame();
    ExpectColor(Pixel(2, 2), {0.5f, 0, 0}, "half-covered background");
    over->sortingOrder = -1;  // now behind the first canvas
    Frame();
    ExpectColor(Pixel(2, 2), kRed, "cover behind");
}

TEST_F(UiRenderTest, FillsShowOnlyTheirShare) {
    Image* bar = Img(canvas, {1280, 300}, kGreen);  // the window's width
    bar->fillMethod = ImageFill::Horizontal;
    bar->fillAmount = 0.25f;
    Frame();
    ExpectColor(Pixel(4, 48), kGreen, "filled quarter");
    ExpectColor(Pixel(12, 48), kGreen, "filled quarter");
    ExpectColor(Pixel(20, 48), kBlack, "unfilled part");
    ExpectColor(Pixel(60, 48), kBlack, "unfilled part");

    // Half a turn clockwise from the top: the right half.
    bar->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({600, 600});
    bar->fillMethod = ImageFill::Radial360;
    bar->fillOrigin = 2;
    bar->fillAmount = 0.5f;
    Frame();
    ExpectColor(Pixel(32 + 8, 48 + 5), kGreen, "right half");
    ExpectColor(Pixel(32 + 8, 48 - 5), kGreen, "right half");
    ExpectColor(Pixel(32 - 8, 48 + 5), kBlack, "left half");
    ExpectColor(Pixel(32 - 8, 48 - 5), kBlack, "left half");
}

TEST_F(UiRenderTest, TextAndIconGlyphsLeaveInkInTheirRectangles) {
    RectTransform* label = CreateUiObject(world_, "label", canvas, {1280, 600});
    label->SetAnchoredPosition({0, 450});  // y 55..86 px
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = "MW";
    text->fontSize = 500;
    text->color = kGreen;
    Image* icon = Img(canvas, {600, 600}, kBlue, {0, -450});  // y 10..41 px
    icon->shape = ImageShape::Glyph;
    icon->glyph = 0xf004;  // a heart in the icon font
    Frame();
    int ink = 0, stray = 0, glyphInk = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x) {
            Color c = Pixel(x, y);
            if (c.g > 0.5f) (y >= 55 && y < 86 ? ink : stray)++;
            if (c.b > 0.5f && y >= 10 && y < 41) ++glyphInk;
        }
    EXPECT_GT(ink, 40);
    EXPECT_EQ(stray, 0);
    if (draw2d::FontPath(draw2d::Font::Icon).empty()) GTEST_SKIP() << "no icon font here";
    EXPECT_GT(glyphInk, 40);
}

}  // namespace
}  // namespace rt::test
