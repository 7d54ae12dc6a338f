/*
 * Checks text measuring, line breaking, the fallback for a missing font, and the recording of
 * shapes into batches. The text tests mostly compare one measurement with another instead of fixed
 * pixel counts, so they depend little on the font files in use. The recording tests open a frame
 * with batch::BeginFrame, make draw calls, and read the batches or vertices before EndFrame closes
 * it.
 */
#include "platform/render/draw2d.h"

#include <gtest/gtest.h>

#include "platform/render/draw2d_batch.h"
#include "platform/render/font.h"

namespace rt::draw2d {
namespace {

// None of these needs a GL context.

TEST(TextMeasure, GrowsWithTextAndSizeAndCountsLines) {
    Vec2 one = MeasureText(Font::Text, 20, "Hello");
    EXPECT_GT(one.x, 20);
    EXPECT_NEAR(one.y, LineHeight(Font::Text, 20), 1e-3f);
    Vec2 big = MeasureText(Font::Text, 40, "Hello");
    EXPECT_NEAR(big.x, one.x * 2, 0.5f);
    EXPECT_GT(MeasureText(Font::Text, 20, "Hello world").x, one.x);
    // The width of several lines is that of the widest one, and the height is the number of lines
    // times the line height.
    Vec2 two = MeasureText(Font::Text, 20, "Hello\nHello world");
    EXPECT_NEAR(two.x, MeasureText(Font::Text, 20, "Hello world").x, 1e-3f);
    EXPECT_NEAR(two.y, 2 * LineHeight(Font::Text, 20), 1e-3f);
    // Empty text has no height either; it doesn't count as one blank line.
    EXPECT_EQ(MeasureText(Font::Text, 20, ""), Vec2(0, 0));
}

TEST(TextMeasure, FacesDifferAndIconsHaveGlyphs) {
    EXPECT_NE(MeasureText(Font::Display, 30, "Score 123").x,
              MeasureText(Font::Text, 30, "Score 123").x);
    // Icons sit at code points in Unicode's private use area, where the text face has no glyph.
    EXPECT_TRUE(HasGlyph(Font::Icon, 0xf004));  // heart
    EXPECT_FALSE(HasGlyph(Font::Text, 0xf004));
    EXPECT_GT(MeasureText(Font::Icon, 30, Utf8(0xf004)).x, 10);
    EXPECT_GT(Ascent(Font::Text, 20), 0);
    EXPECT_LT(Descent(Font::Text, 20), 0);
}

TEST(TextMeasure, BadUtf8AndUnknownCharactersStillMeasure) {
    // The bytes ff and fe never occur in valid UTF-8, yet they must take up some width instead of
    // vanishing or ending the text.
    EXPECT_GT(MeasureText(Font::Text, 20, "\xff\xfe ab").x, MeasureText(Font::Text, 20, "ab").x);
    EXPECT_GT(MeasureText(Font::Display, 20, "\xe2\x82\xac").x, 0);  // euro sign
    EXPECT_EQ(Utf8(0xe9), "\xc3\xa9");
    // Code points above 0xffff need four bytes.
    EXPECT_EQ(Utf8(0x1f600).size(), 4u);
}

TEST(TextBreak, WrapsAtSpacesSplitsLongWordsAndKeepsNewlines) {
    const float size = 20;
    const float word = MeasureText(Font::Text, size, "word").x;
    Line lines[8];
    // Room for two words per line.
    int n = BreakLines("word word word word word", Font::Text, size, word * 2.6f, lines, 8);
    ASSERT_EQ(n, 3);
    // A line is a pair of byte offsets into the text, with end exclusive; the space at the break
    // belongs to neither line.
    EXPECT_EQ(std::string_view("word word word word word")
                  .substr(lines[0].begin, lines[0].end - lines[0].begin),
              "word word");
    for (int i = 0; i < n; ++i) EXPECT_LE(lines[i].width, word * 2.6f);
    EXPECT_NEAR(lines[2].width, word, 1e-3f);

    // A word wider than the box is split between characters.
    n = BreakLines("wordwordword", Font::Text, size, word * 1.5f, lines, 8);
    EXPECT_GE(n, 2);
    // The returned count may exceed the array's size, so a caller has to limit it before reading
    // lines.
    for (int i = 0; i < std::min(n, 8); ++i) EXPECT_LE(lines[i].width, word * 1.5f + 1e-3f);

    // No width: only newlines break; an empty line in the middle counts.
    EXPECT_EQ(BreakLines("a\n\nb", Font::Text, size, 0, lines, 8), 3);
    // More lines than room: the count is still the whole text's.
    EXPECT_EQ(BreakLines("a\nb\nc\nd", Font::Text, size, 0, lines, 2), 4);
}

TEST(TextBreak, BoxMeasureUsesWrapAndSpacing) {
    TextStyle st;
    st.size = 20;
    st.lineSpacing = 1.5f;
    const float word = MeasureText(Font::Text, 20, "word").x;
    // At 1.2 words wide each word gets its own line, so the height is 3 line heights times the
    // spacing of 1.5. With wrapping off the width no longer breaks anything and one line remains,
    // still multiplied by the spacing.
    Vec2 box = MeasureTextBox("word word word", word * 1.2f, st);
    EXPECT_NEAR(box.y, 3 * LineHeight(Font::Text, 20) * 1.5f, 1e-2f);
    st.wrap = false;
    EXPECT_NEAR(MeasureTextBox("word word word", word * 1.2f, st).y,
                LineHeight(Font::Text, 20) * 1.5f, 1e-2f);
}

TEST(FontFallback, MissingFaceFallsBackWithoutCrashing) {
    fonts::OverridePath(Font::Display, "/nonexistent/font.ttf");
    EXPECT_EQ(FontPath(Font::Display), "");
    Vec2 m = MeasureText(Font::Display, 20, "Hello");
    // The bold text face stands in for the display face, so both measure the same.
    EXPECT_NEAR(m.x, MeasureText(Font::TextBold, 20, "Hello").x, 1e-3f);
    EXPECT_GT(LineHeight(Font::Display, 20), 0);
    // The override isn't tied to this test, so it has to be lifted here or later measurements of
    // the display face would use the fallback.
    fonts::OverridePath(Font::Display, "");
    EXPECT_NE(FontPath(Font::Display), "");
}

TEST(Draw2dRecording, IgnoredOutsideAFrameAndBatchedInsideOne) {
    DrawRect({0, 0, 10, 10}, Color::White());
    EXPECT_FALSE(IsOpen());
    batch::BeginFrame(100, 100);
    DrawRect({0, 0, 10, 10}, Color::White());
    DrawRoundedRect({0, 0, 10, 10}, 3, Color::White());
    DrawText("Hi", {0, 0, 100, 30}, TextStyle{});
    PushClip({0, 0, 50, 50});
    DrawCircle({10, 10}, 5, Color::White());
    PopClip();
    PopClip();                                 // unmatched: ignored
    DrawRect({0, 0, 10, 10}, Color::Clear());  // invisible: nothing recorded
    DrawRect({0, 0, 10, 10}, Color::White());
    const auto& b = batch::Batches();
    ASSERT_EQ(b.size(), 4u);  // shapes, text, clipped shape, unclipped again
    EXPECT_FALSE(b[3].clip);
    // Only the white rectangle counts; had the clear one been recorded, there would be 2.
    EXPECT_EQ(b[3].quadCount, 1u);
    // The rectangle and the rounded one share a batch, since both are shapes without a clip.
    EXPECT_EQ(b[0].quadCount, 2u);
    EXPECT_EQ(b[1].kind, batch::TexKind::Atlas);
    // One quad for each letter of "Hi".
    EXPECT_EQ(b[1].quadCount, 2u);
    EXPECT_TRUE(b[2].clip);
    EXPECT_EQ(batch::Vertices().size() % 4, 0u);
    batch::EndFrame();
}

TEST(Draw2dRecording, TransformMovesCornersAndLeavesShapeFrameAlone) {
    batch::BeginFrame(100, 100);
    SetTransform(Affine2::TRS({50, 50}, 90, {2, 2}));
    DrawRect({-5, -5, 10, 10}, Color::White());
    const auto& v = batch::Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Bottom-left corner (-5,-5) scaled by 2 and turned a quarter: (60, 40).
    EXPECT_NEAR(v[0].x, 60, 1e-3f);
    EXPECT_NEAR(v[0].y, 40, 1e-3f);
    // hw stays at half the untransformed width, 10 / 2, although the corners are now twice as far
    // apart.
    EXPECT_NEAR(v[0].hw, 5, 1e-4f);
    batch::EndFrame();
    Affine2 m = Affine2::TRS({3, 4}, 30, {2, 0.5f});
    // The right-hand matrix applies first, so the point goes out through m and must come back
    // through its inverse, even with unequal scales.
    Vec2 p = (m.Inverse() * m).Apply({7, -2});
    EXPECT_NEAR(p.x, 7, 1e-4f);
    EXPECT_NEAR(p.y, -2, 1e-4f);
}

}  // namespace
}  // namespace rt::draw2d
