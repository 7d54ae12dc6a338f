#pragma once
// The game's colour themes: the road's palettes (each a family of colours that sit well side
// by side on neighbouring discs; the road moves to the next palette at every regrowth), the
// sky of each endless level, the night sky and the confetti. Every disc, spike and confetti
// colour stays clear of every sky.
#include <array>
#include <utility>
#include <vector>

#include "level/colors.h"

namespace Palettes {
std::vector<TBColor> Road();
// Colour of the shared platform material before the first colouring.
rt::Color DefaultPlatform();
// Day skies, one per endless level in turn (the fog and the background picture take them).
std::vector<rt::Color> Sky();
rt::Color NightSky();
// The confetti's three systems, each from one colour to the other.
std::array<std::pair<rt::Color, rt::Color>, 3> Confetti();
}  // namespace Palettes
