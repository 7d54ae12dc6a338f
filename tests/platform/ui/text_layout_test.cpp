#include "platform/ui/text_layout.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_fixture.h"

namespace rt::test {
namespace {

class TextLayoutTest : public UiFixture {
  protected:
    void SetUp() override {
        if (draw2d::FontPath(draw2d::Font::Text).empty()) GTEST_SKIP() << "no text face here";
        UiFixture::SetUp();
    }
};

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAtTheWidth) {
    Text t;
    t.fontSize = 40;
    t.text = "Tap to play";
    const float line = draw2d::LineHeight(draw2d::Font::Text, 40);
    Vec2 one = MeasureLabel(t, 0);
    EXPECT_GT(one.x, 100);
    EXPECT_NEAR(one.y, line, 0.5f);

    t.text = "Tap to play\nTap to play";
    Vec2 two = MeasureLabel(t, 0);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_NEAR(two.y, 2 * line, 1);

    t.text = "Tap to play";
    Vec2 wrapped = MeasureLabel(t, one.x * 0.7f);
    EXPECT_LE(wrapped.x, one.x * 0.7f);
    EXPECT_NEAR(wrapped.y, 2 * line, 1);
    t.wrap = false;
    EXPECT_NEAR(MeasureLabel(t, one.x * 0.7f).y, line, 0.5f);

    t.wrap = true;
    t.lineSpacing = 1.5f;
    EXPECT_GT(MeasureLabel(t, one.x * 0.7f).y, wrapped.y + 0.4f * line);
}

TEST_F(TextLayoutTest, BestFitShrinksTextToItsRectangleOnly) {
    RectTransform* r = Element("label", canvas, {300, 100});
    Text* t = r->gameObject()->AddComponent<Text>();
    t->fontSize = 80;
    t->bestFit = true;
    t->text = "A very long message that cannot fit";
    Frame();
    float size = DrawnFontSize(*t);
    EXPECT_LT(size, 80);
    EXPECT_GE(size, t->bestFitMinSize);
    Vec2 m = draw2d::MeasureTextBox(t->text, 300, StyleOf(*t, size));
    EXPECT_LE(m.x, 300.01f);
    EXPECT_LE(m.y, 100.01f);
    // Just above the fitted size it no longer fits (the search is tight).
    Vec2 bigger = draw2d::MeasureTextBox(t->text, 300, StyleOf(*t, size + 1));
    EXPECT_TRUE(bigger.x > 300 || bigger.y > 100);

    t->text = "Go";  // the cache notices the change
    EXPECT_FLOAT_EQ(DrawnFontSize(*t), 80);
    t->bestFit = false;
    t->text = "A very long message that cannot fit";
    EXPECT_FLOAT_EQ(DrawnFontSize(*t), 80);
}

TEST(TextFonts, NamesPickFacesAndUnknownOnesFallBack) {
    EXPECT_EQ(FontByName("Display"), draw2d::Font::Display);
    EXPECT_EQ(FontByName("TextBold"), draw2d::Font::TextBold);
    EXPECT_EQ(FontByName("Icon"), draw2d::Font::Icon);
    EXPECT_EQ(FontByName("NoSuchFace"), draw2d::Font::Text);
    EXPECT_EQ(FontByName(""), draw2d::Font::Text);
}

}  // namespace
}  // namespace rt::test
