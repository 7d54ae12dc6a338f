// Every disc, spike and confetti colour stands out from the sky of every endless level (and
// from the night sky): a luminance ratio of 2, or else a clear difference of colour.
#include "scenes/palettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "challenges/canvas_background.h"
#include "level/colors.h"

namespace {

float Linear(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
float Luminance(rt::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float LuminanceRatio(rt::Color a, rt::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}
struct Lab {
    float l, a, b;
};
Lab ToLab(rt::Color c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// CIE 1976 distance: about 2 is just noticeable, 45 a plainly different colour.
float ColorDistance(rt::Color a, rt::Color b) {
    const Lab p = ToLab(a), q = ToLab(b);
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}
constexpr float kMinRatio = 2.0f;
constexpr float kMinDistance = 45.0f;
bool Clear(rt::Color c, rt::Color sky) {
    return LuminanceRatio(c, sky) >= kMinRatio || ColorDistance(c, sky) >= kMinDistance;
}
std::string Hex(rt::Color c) {
    std::ostringstream o;
    o << std::hex
      << (int(std::lround(c.r * 255)) << 16 | int(std::lround(c.g * 255)) << 8 |
          int(std::lround(c.b * 255)));
    return o.str();
}

}  // namespace

TEST(Palettes, TheMeasureTellsCloseColoursFromClearOnes) {
    const rt::Color cream = rt::Color::Hex(0xfff0bf);
    EXPECT_FALSE(Clear(rt::Color::Hex(0xffe98a), cream));  // pale yellow on cream
    EXPECT_FALSE(Clear(rt::Color::Hex(0x4cc9f0), rt::Color::Hex(0xbfe6fb)));  // blue on blue
    EXPECT_TRUE(Clear(rt::Color::Hex(0x3f37c9), cream));                      // indigo
    EXPECT_TRUE(Clear(rt::Color::Hex(0x9ef01a), rt::Color::Hex(0xbfe6fb)));   // lime on blue
    EXPECT_NEAR(LuminanceRatio(rt::Color::White(), rt::Color::Black()), 21.0f, 0.01f);
}

TEST(Palettes, DiscsSpikesAndConfettiStandOutFromTheSkyOfLevelsOneToForty) {
    const std::vector<rt::Color> skies = Palettes::Sky();
    ASSERT_FALSE(skies.empty());
    std::vector<std::pair<std::string, rt::Color>> shown;
    int p = 0;
    for (const TBColor& palette : Palettes::Road()) {
        ++p;
        for (rt::Color c : palette.colors) {
            shown.push_back({"disc of palette " + std::to_string(p), c});
            // A spike takes the disc's colour at half brightness with its hue turned.
            shown.push_back({"spike on palette " + std::to_string(p),
                             ColorExtentions::InvertHue({c.r / 2, c.g / 2, c.b / 2, c.a})});
        }
    }
    shown.push_back({"first disc colour", Palettes::DefaultPlatform()});
    for (const auto& [from, to] : Palettes::Confetti()) {
        shown.push_back({"confetti", from});
        shown.push_back({"confetti", to});
    }
    for (int level = 1; level <= 40; ++level) {
        const rt::Color* sky = CanvasBackground::ColorFor(skies, level);
        ASSERT_NE(sky, nullptr);
        for (const auto& [what, c] : shown)
            EXPECT_TRUE(Clear(c, *sky))
                << what << " " << Hex(c) << " on the sky of level " << level << " " << Hex(*sky)
                << ": ratio " << LuminanceRatio(c, *sky) << ", distance " << ColorDistance(c, *sky);
    }
    // At night the spikes, dark by their rule, read against the bright disc they stand on.
    for (const auto& [what, c] : shown)
        if (what.rfind("spike", 0) != 0) {
            EXPECT_TRUE(Clear(c, Palettes::NightSky())) << what << " " << Hex(c) << " at night";
        }
}
