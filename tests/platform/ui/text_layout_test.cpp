#include "platform/ui/text_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_fixture.h"

namespace rt::test {
namespace {

class TextLayoutTest : public UiFixture {
  protected:
    void SetUp() override {
        // This comes before the base SetUp because GTEST_SKIP returns from the function: with no
        // face to measure, neither the UI nor the test body is run.
        if (draw2d::FontPath(draw2d::Font::Text).empty()) GTEST_SKIP() << "no text face here";
        UiFixture::SetUp();
    }
};

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAtTheWidth) {
    Text t;
    t.fontSize = 40;
    t.text = "Tap to play";
    const float line = draw2d::LineHeight(draw2d::Font::Text, 40);
    // A width of 0 means no limit, so this is the natural one-line size that the narrower widths
    // below are derived from.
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
    // Two lines have one gap between them; the wider spacing must make the label taller by more
    // than 0.4 of a line.
    t.lineSpacing = 1.5f;
    EXPECT_GT(MeasureLabel(t, one.x * 0.7f).y, wrapped.y + 0.4f * line);
}

TEST_F(TextLayoutTest, BestFitShrinksTextToItsRectangleOnly) {
    RectTransform* r = Element("label", canvas, {300, 100});
    Text* t = r->gameObject()->AddComponent<Text>();
    t->fontSize = 80;
    t->bestFit = true;
    t->text = "A very long message that cannot fit";
    // Best fit needs the label's laid-out rectangle, so a frame has to pass before the size is
    // read.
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
    // No frame runs between the change and this read, so the fit is worked out again on the call.
    // Short text returns to the full 80 and is not enlarged to fill the box.
    EXPECT_FLOAT_EQ(DrawnFontSize(*t), 80);
    t->bestFit = false;
    t->text = "A very long message that cannot fit";
    EXPECT_FLOAT_EQ(DrawnFontSize(*t), 80);
}

TEST_F(TextLayoutTest, LargerTextGrowsBestFitLabelsAsFarAsTheirBoxHoldsThem) {
    RectTransform* roomy = Element("roomy", canvas, {600, 200});
    RectTransform* tight = Element("tight", canvas, {300, 100});
    Text* a = roomy->gameObject()->AddComponent<Text>();
    Text* b = tight->gameObject()->AddComponent<Text>();
    Text* fixed = Element("fixed", canvas, {600, 200})->gameObject()->AddComponent<Text>();
    for (Text* t : {a, b, fixed}) {
        t->fontSize = 40;
        t->bestFit = t != fixed;
        t->text = "Go";
    }
    b->text = "A very long message that cannot fit";
    Frame();
    const float tightBefore = DrawnFontSize(*b);
    SetLargerTextScale(1.25f);
    EXPECT_FLOAT_EQ(DrawnFontSize(*a), 50);             // room enough: the full 1.25
    EXPECT_NEAR(DrawnFontSize(*b), tightBefore, 0.2f);  // already at what fits
    EXPECT_FLOAT_EQ(DrawnFontSize(*fixed), 40);         // a fixed size stays
    SetLargerTextScale(0.5f);                           // never smaller than asked
    EXPECT_FLOAT_EQ(DrawnFontSize(*a), 40);
    EXPECT_FLOAT_EQ(LargerTextScale(), 1);
}

// Breaks the text at exactly this width and takes no notice of balance: the box width gives the
// greedy lines, the result of WrapWidth the balanced ones. The count is capped at the 16-line
// buffer, so longer texts would all compare as 16 lines.
std::vector<draw2d::Line> LinesAt(const Text& t, float width) {
    draw2d::Line lines[16];
    const int n =
        std::min(draw2d::BreakLines(t.text, FontByName(t.font), t.fontSize, width, lines, 16), 16);
    return {lines, lines + n};
}

// Line begin and end are offsets into the text, end excluded, so the lines must come from the text
// that t holds now.
std::string LastLine(const Text& t, const std::vector<draw2d::Line>& lines) {
    return lines.empty() ? ""
                         : t.text.substr(lines.back().begin, lines.back().end - lines.back().begin);
}

TEST_F(TextLayoutTest, BalancedWrapEvensLinesWithoutAddingAny) {
    Text probe;
    probe.fontSize = 40;
    auto oneLine = [&](const std::string& s) {
        probe.text = s;
        return MeasureLabel(probe, 0).x;
    };
    // Boxes are cut from measured widths. Taking half of "steer" off the full line leaves too
    // little room for the last word but enough for the rest, so just that word wraps.
    const float hint = oneLine("Hold and drag to steer");
    struct Case {
        const char* name;
        std::string text;
        float box;
        bool narrows;  // the wrap width comes out narrower than the box
    } cases[] = {
        // Greedy leaves "steer" alone on the second line.
        {"orphan", "Hold and drag to steer", hint - oneLine("steer") * 0.5f, true},
        {"three lines", "Hold and drag to steer the ball from disc to disc",
         oneLine("Hold and drag to steer the ball") * 0.72f, true},
        {"one long word", "Unbreakableword", oneLine("Unbreakableword") * 0.8f, true},
        {"fits on one line", "Hold and drag to steer", hint + 10, false},
        {"own lines only", "Best score:\n12", oneLine("Best score:") + 10, false},
        {"newline then wrap", "Go\nHold and drag to steer", hint - oneLine("steer") * 0.5f, true},
        {"empty", "", 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text t;
        t.fontSize = 40;
        t.balance = true;
        t.text = c.text;
        const auto greedy = LinesAt(t, c.box);
        // The wrap width is the narrowest one that keeps the greedy line count. A long word split
        // about 80 to 20 by the box can thus come out near half and half.
        const float w = WrapWidth(t, 40, c.box);
        const auto balanced = LinesAt(t, w);
        EXPECT_EQ(balanced.size(), greedy.size());  // never a line more (nor fewer)
        // Where the box causes no wrapping there is nothing to even out: the box width must come
        // back as it is, and the checks below would not apply.
        if (!c.narrows) {
            EXPECT_FLOAT_EQ(w, c.box);
            continue;
        }
        EXPECT_LT(w, c.box - 1);
        // The search is tight: a little narrower and the text takes another line.
        EXPECT_GT(LinesAt(t, w - 1).size(), greedy.size());
        for (const auto& l : balanced) EXPECT_LE(l.width, w + 0.01f);
        // Explicit newlines still break where they are.
        for (size_t i = 0; i < c.text.size(); ++i) {
            // A line ends just before its newline: in "Go\nHold and drag to steer" the newline is
            // at index 2, so one line must have end 2.
            if (c.text[i] != '\n') continue;
            EXPECT_TRUE(std::any_of(balanced.begin(), balanced.end(),
                                    [&](const draw2d::Line& l) { return l.end == i; }));
        }
        // The last line gets wider and the widest one narrower: the lines even out.
        EXPECT_GT(balanced.back().width, greedy.back().width);
        auto widest = [](const std::vector<draw2d::Line>& ls) {
            float w = 0;
            for (const auto& l : ls) w = std::max(w, l.width);
            return w;
        };
        EXPECT_LT(widest(balanced), widest(greedy));
    }

    // The orphan goes: the last line holds more than one word.
    Text t;
    t.fontSize = 40;
    t.balance = true;
    t.text = "Hold and drag to steer";
    const float box = cases[0].box;
    // First proves that the plain box does strand the word; otherwise the balanced check after it
    // would show nothing.
    EXPECT_EQ(LastLine(t, LinesAt(t, box)), "steer");
    EXPECT_NE(LastLine(t, LinesAt(t, WrapWidth(t, 40, box))).find(' '), std::string::npos);
    // Off, or without wrapping, the box's width stands.
    t.balance = false;
    EXPECT_FLOAT_EQ(WrapWidth(t, 40, box), box);
    t.balance = true;
    t.wrap = false;
    EXPECT_FLOAT_EQ(WrapWidth(t, 40, box), box);
    t.wrap = true;
    // The cached width follows a change of text.
    const float before = WrapWidth(t, 40, box);
    // Size and box stay the same, so the text alone must make the cached width stale. "Hold" fits
    // on one line and gets the full box; the old text must bring back the old width.
    t.text = "Hold";
    EXPECT_FLOAT_EQ(WrapWidth(t, 40, box), box);
    t.text = "Hold and drag to steer";
    EXPECT_FLOAT_EQ(WrapWidth(t, 40, box), before);
}

TEST_F(TextLayoutTest, BalancedLinesKeepTheirAlignmentInTheBox) {
    Text t;
    t.fontSize = 40;
    t.balance = true;
    t.text = "Hold and drag to steer";
    const float width = MeasureLabel(t, 0).x * 0.8f;
    const float w = WrapWidth(t, 40, width);
    // If the wrap width equalled the box, the alignment checks below would pass without LineBox
    // moving anything.
    ASSERT_LT(w, width);
    const UiRect box{100, 50, width, 120};
    t.halign = draw2d::HAlign::Left;
    EXPECT_FLOAT_EQ(LineBox(t, 40, box).x, box.x);
    t.halign = draw2d::HAlign::Right;
    EXPECT_NEAR(LineBox(t, 40, box).xMax(), box.xMax(), 0.01f);
    t.halign = draw2d::HAlign::Center;
    const UiRect c = LineBox(t, 40, box);
    EXPECT_NEAR(c.center().x, box.center().x, 0.01f);
    EXPECT_FLOAT_EQ(c.w, w);
    EXPECT_FLOAT_EQ(c.y, box.y);
    EXPECT_FLOAT_EQ(c.h, box.h);
}

// A plain TEST without the fixture, so it runs even where no face is installed: it just maps names
// to enum values.
TEST(TextFonts, NamesPickFacesAndUnknownOnesFallBack) {
    EXPECT_EQ(FontByName("Display"), draw2d::Font::Display);
    EXPECT_EQ(FontByName("TextBold"), draw2d::Font::TextBold);
    EXPECT_EQ(FontByName("Icon"), draw2d::Font::Icon);
    EXPECT_EQ(FontByName("NoSuchFace"), draw2d::Font::Text);
    EXPECT_EQ(FontByName(""), draw2d::Font::Text);
}

}  // namespace
}  // namespace rt::test
