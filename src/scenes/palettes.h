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

// The colour-safe themes: told apart by lightness, not by hue, so they stay clear of every
// sky, day and night, and of each other for players who confuse red with green or blue with
// yellow. Discs are dark, diamonds and letters a middle shade, spikes black.
std::vector<TBColor> ColourSafeRoad();
std::array<std::pair<rt::Color, rt::Color>, 3> ColourSafeConfetti();
rt::Color ColourSafeDiamond();
rt::Color ColourSafeLetter();
// The road and confetti of the player's setting.
std::vector<TBColor> RoadFor(bool colourSafe);
std::array<std::pair<rt::Color, rt::Color>, 3> ConfettiFor(bool colourSafe);
}  // namespace Palettes
