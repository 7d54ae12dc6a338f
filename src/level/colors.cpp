/*
 * Deals palette colours by rotating their vector, and converts between RGB and hue, saturation and
 * lightness so a hue can be turned without touching the other two. InvertHue on an RGB colour goes
 * through both conversions by way of the implicit constructor and cast. Random bright colours are
 * drawn in that space and converted once.
 */
#include "level/colors.h"

#include <algorithm>
#include <stdexcept>

#include "core/util.h"

rt::Color TBColor::GetColor() {
    if (!isInit) Init();
    if (colors.empty()) throw std::out_of_range("TBColor::GetColor on an empty palette");
    rt::Color c = colors.front();
    // The dealt colour goes to the back, so no entry comes up again before the others have had
    // their turn.
    std::rotate(colors.begin(), colors.begin() + 1, colors.end());
    return c;
}

void TBColor::Init() {
    isInit = true;
    if (colors.empty()) return;
    Util::Shuffle(colors);
    if (Util::GetRandomNumber(0.0f, 100.0f) < 50.0f) std::reverse(colors.begin(), colors.end());
    // A random start of the cycle: one move, then more while a fresh draw beats the count.
    int moves = 0;
    // Draws of 3 then 1 give two moves: 3 > 0 repeats, 1 > 1 stops.
    do {
        std::rotate(colors.begin(), colors.begin() + 1, colors.end());
    } while (Util::GetRandomInt(0, 8) > moves++);
}

ColorHSL ColorHSL::FromColor(const rt::Color& c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    ColorHSL o;
    o.a = c.a;
    o.l = (mx + mn) / 2;
    // Greys leave here with zero hue and saturation, before d could divide by zero.
    if (mx == mn) return o;
    const float d = mx - mn;
    o.s = o.l > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == c.r)
        o.h = ((c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f)) / 6;
    else if (mx == c.g)
        o.h = ((c.b - c.r) / d + 2) / 6;
    else
        o.h = ((c.r - c.g) / d + 4) / 6;
    return o;
}

namespace {
// The offsets of a third push t outside 0 to 1, so it wraps once before picking its stretch of the
// ramp.
float Channel(float m1, float m2, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (6 * t < 1) return m1 + (m2 - m1) * 6 * t;
    if (2 * t < 1) return m2;
    if (3 * t < 2) return m1 + (m2 - m1) * (2.0f / 3.0f - t) * 6;
    return m1;
}
}  // namespace

rt::Color ColorHSL::ToColor(const ColorHSL& v) {
    if (v.s == 0) return {v.l, v.l, v.l, v.a};
    // Lightness is held off the ends so a saturated colour never collapses to black or white.
    const float l = std::clamp(v.l, 0.001f, 0.999f);
    const float m2 = l < 0.5f ? l * (1 + v.s) : l + v.s - l * v.s;
    const float m1 = 2 * l - m2;
    return {Channel(m1, m2, v.h + 1.0f / 3.0f), Channel(m1, m2, v.h),
            Channel(m1, m2, v.h - 1.0f / 3.0f), v.a};
}

ColorHSL& ColorHSL::InvertHue() {
    h += 0.5f;
    if (h > 1) h -= 1;
    return *this;
}

rt::Color ColorExtentions::InvertHue(const rt::Color& c) {
    return ColorHSL::FromColor(c).InvertHue();
}

rt::Color ColorHelper::RandomBrightColor() {
    // 24 bits give [0, 1) exactly, the same on every machine.
    auto unit = [] { return float(Random() >> 8) * (1.0f / 16777216.0f); };
    const float h = unit();
    const float s = 0.6f + 0.4f * unit();
    const float l = 0.45f + 0.15f * unit();
    return ColorHSL::ToColor({h, s, l, 1});
}
