// Every disc, spike and confetti colour stands out from the sky of every endless level (and
// from the night sky): a luminance ratio of 2, or else a clear difference of colour.
#include "scenes/palettes.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Colour vision deficiencies simulated on linear RGB (full-severity matrices of the common
// physiological model), so the rule above can be asked as each eye sees the colours.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr float kSimulation[3][3][3] = {
    {{0.152286f, 1.052583f, -0.204868f},
     {0.114503f, 0.786281f, 0.099216f},
     {-0.003882f, -0.048116f, 1.051998f}},
    {{0.367322f, 0.860646f, -0.227968f},
     {0.280085f, 0.672501f, 0.047413f},
     {-0.011820f, 0.042940f, 0.968881f}},
    {{1.255528f, -0.076749f, -0.178779f},
     {-0.078411f, 0.930809f, 0.147602f},
     {0.004733f, 0.691367f, 0.303900f}},
};
float Encode(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}
rt::Color Seen(rt::Color c, Vision v) {
    if (v == Vision::Normal) return c;
    const auto& m = kSimulation[int(v) - 1];
    const float l[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    float out[3];
    for (int i = 0; i < 3; ++i) out[i] = Encode(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return {out[0], out[1], out[2], c.a};
}
bool ClearTo(rt::Color a, rt::Color b, Vision v) {
    return Clear(Seen(a, v), Seen(b, v));
}
constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                               Vision::Tritanopia};
const char* Name(Vision v) {
    static const char* const names[] = {"normal vision", "protanopia", "deuteranopia",
                                        "tritanopia"};
    return names[int(v)];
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

TEST(Palettes, TheSimulationsConfuseTheColoursEachEyeConfuses) {
    const rt::Color red = rt::Color::Hex(0xd62828), green = rt::Color::Hex(0x5a8f29);
    const rt::Color blue = rt::Color::Hex(0x3a86ff), teal = rt::Color::Hex(0x2a9d8f);
    EXPECT_GE(ColorDistance(red, green), kMinDistance);
    EXPECT_LT(ColorDistance(Seen(red, Vision::Deuteranopia), Seen(green, Vision::Deuteranopia)),
              kMinDistance / 2);
    EXPECT_LT(ColorDistance(Seen(red, Vision::Protanopia), Seen(green, Vision::Protanopia)),
              kMinDistance);
    EXPECT_LT(ColorDistance(Seen(blue, Vision::Tritanopia), Seen(teal, Vision::Tritanopia)),
              ColorDistance(blue, teal));
    // White and black stay themselves.
    EXPECT_NEAR(Seen(rt::Color::White(), Vision::Tritanopia).g, 1, 0.01f);
    EXPECT_NEAR(Seen(rt::Color::Black(), Vision::Protanopia).r, 0, 0.01f);
}

// The shipped themes are told apart by hue, which these eyes lose: the colour-safe themes
// exist because of that, and must hold under every simulation where the shipped ones do not.
TEST(Palettes, ShippedDiscsLoseTheirSkyUnderTheSimulations) {
    int lost = 0;
    for (const TBColor& palette : Palettes::Road())
        for (rt::Color c : palette.colors)
            for (rt::Color sky : Palettes::Sky()) lost += !ClearTo(c, sky, Vision::Deuteranopia);
    EXPECT_GT(lost, 0);
}

TEST(Palettes, ColourSafeThemesHoldForEveryEyeOnLevelsOneToFortyDayAndNight) {
    const std::vector<rt::Color> skies = Palettes::Sky();
    const rt::Color spike = rt::Color::Black();  // a colour-safe spike, on any disc
    const rt::Color diamond = Palettes::ColourSafeDiamond(), letter = Palettes::ColourSafeLetter();
    std::vector<rt::Color> discs;
    for (const TBColor& palette : Palettes::ColourSafeRoad())
        discs.insert(discs.end(), palette.colors.begin(), palette.colors.end());
    ASSERT_GE(discs.size(), 20u);
    std::vector<std::pair<std::string, rt::Color>> shown = {{"diamond", diamond},
                                                            {"letter", letter}};
    for (rt::Color c : discs) shown.push_back({"disc " + Hex(c), c});
    for (const auto& [from, to] : Palettes::ColourSafeConfetti()) {
        shown.push_back({"confetti " + Hex(from), from});
        shown.push_back({"confetti " + Hex(to), to});
    }
    for (Vision v : kVisions) {
        for (int level = 1; level <= 41; ++level) {
            // Level 41 stands for the night: the night sky behind every level.
            const bool night = level == 41;
            const rt::Color sky =
                night ? Palettes::NightSky() : *CanvasBackground::ColorFor(skies, level);
            for (const auto& [what, c] : shown)
                EXPECT_TRUE(ClearTo(c, sky, v))
                    << what << " on the " << (night ? "night sky" : "sky of level ")
                    << (night ? "" : std::to_string(level)) << " with " << Name(v);
            // The black spike reads against the sky by day; at night, against its disc.
            if (!night) {
                EXPECT_TRUE(ClearTo(spike, sky, v)) << "spike, level " << level;
            }
        }
        for (rt::Color c : discs) {
            EXPECT_TRUE(ClearTo(spike, c, v)) << "spike on " << Hex(c) << " with " << Name(v);
            EXPECT_TRUE(ClearTo(diamond, c, v)) << "diamond over " << Hex(c) << " with " << Name(v);
            EXPECT_TRUE(ClearTo(letter, c, v)) << "letter over " << Hex(c) << " with " << Name(v);
        }
    }
}
