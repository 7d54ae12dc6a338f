/*
 * Checks colour conversion between RGB and HSL, hue inversion, the cycling palette and the random
 * bright colours. Colours are compared channel by channel within a small tolerance, because a trip
 * through HSL rounds.
 */
#include "level/colors.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/util.h"

namespace {

void ExpectColor(rt::Color a, rt::Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

TEST(ColorsTest, HueInversionAndConversionEdges) {
    const rt::Color red{1, 0, 0, 1};
    EXPECT_FLOAT_EQ(ColorHSL::FromColor(red).h, 0);
    ExpectColor(ColorExtentions::InvertHue(red), {0, 1, 1, 1});
    // Grey has no saturation, so turning its hue changes nothing, and the alpha of 0.5 must
    // survive too.
    ExpectColor(ColorExtentions::InvertHue({0.4f, 0.4f, 0.4f, 0.5f}), {0.4f, 0.4f, 0.4f, 0.5f});
    const rt::Color nearWhite = ColorHSL::ToColor({0.3f, 0.8f, 1.0f, 1});
    // At lightness 1 a saturated colour stops just short of pure white, while the zero-saturation
    // case below gives exact white.
    EXPECT_LT(nearWhite.r + nearWhite.g + nearWhite.b, 3.0f);
    EXPECT_GT(nearWhite.r, 0.99f);
    ExpectColor(ColorHSL::ToColor({0.3f, 0, 1.0f, 1}), rt::Color::White());
    // Round trips through HSL keep a colour.
    const rt::Color teal = rt::Color::Hex(0x1B9AAA);
    ExpectColor(ColorHSL(teal), teal);
}

TEST(ColorsTest, PalettesCycleFromARandomStart) {
    TBColor one({rt::Color::Hex(0x123456)});
    for (int i = 0; i < 3; ++i) ExpectColor(one.GetColor(), rt::Color::Hex(0x123456));

    // A fixed seed makes the random start repeatable. The four colours differ, so finding each one
    // in the first four draws proves that none was skipped or repeated.
    Util::Seed(9);
    std::vector<rt::Color> colours{rt::Color::Hex(0x100000), rt::Color::Hex(0x200000),
                                   rt::Color::Hex(0x300000), rt::Color::Hex(0x400000)};
    TBColor p(colours);
    std::vector<rt::Color> first;
    for (int i = 0; i < 4; ++i) first.push_back(p.GetColor());
    for (int i = 0; i < 4; ++i) ExpectColor(p.GetColor(), first[size_t(i)]);  // a cycle
    for (auto& c : colours) EXPECT_NE(std::find(first.begin(), first.end(), c), first.end());

    TBColor empty;
    EXPECT_THROW(empty.GetColor(), std::out_of_range);
}

TEST(ColorsTest, RandomBrightColoursAreSaturatedAndMediumLight) {
    // The draws are random, so many are sampled; the margins of 1e-3 absorb the rounding of the
    // conversion back to HSL.
    for (int i = 0; i < 200; ++i) {
        const ColorHSL c = ColorHSL::FromColor(ColorHelper::RandomBrightColor());
        EXPECT_GE(c.s, 0.6f - 1e-3f);
        EXPECT_GE(c.l, 0.45f - 1e-3f);
        EXPECT_LT(c.l, 0.6f + 1e-3f);
        EXPECT_FLOAT_EQ(c.a, 1);
    }
}

}  // namespace
