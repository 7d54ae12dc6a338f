#pragma once
// The colour toolkit: palettes that deal their colours in a cycle, hue-saturation-lightness
// values, the hue inversion that sets spikes off against their disc, and random bright colours.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/math/vec.h"

// One palette. It shuffles itself on first use and then cycles through its colours.
class TBColor {
  public:
    TBColor() = default;
    explicit TBColor(std::vector<rt::Color> c) : colors(std::move(c)) {}

    std::vector<rt::Color> colors;
    bool isInit = false;

    // The palette's next colour. Throws std::out_of_range on an empty palette.
    rt::Color GetColor();
    void Init();
};

struct ColorHSL {
    float h = 0, s = 0, l = 0, a = 1;

    ColorHSL() = default;
    ColorHSL(float h_, float s_, float l_, float a_ = 1) : h(h_), s(s_), l(l_), a(a_) {}
    ColorHSL(const rt::Color& c) { *this = FromColor(c); }  // NOLINT: converts implicitly
    operator rt::Color() const { return ToColor(*this); }   // NOLINT

    static ColorHSL FromColor(const rt::Color& c);
    static rt::Color ToColor(const ColorHSL& hsl);
    // Turns the hue by half a turn.
    ColorHSL& InvertHue();
};

struct ColorExtentions {
    static rt::Color InvertHue(const rt::Color& c);
};

struct ColorHelper {
    // Its own generator, apart from the game's shared one, so effects never shift the road.
    static inline std::mt19937 Random{0x5eedu};
    static void Seed(uint32_t s) { Random.seed(s); }
    // Saturated, medium-light, opaque.
    static rt::Color RandomBrightColor();
};
