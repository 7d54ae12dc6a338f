#pragma once
// The road's colour palettes: each a family of colours that sit well side by side on
// neighbouring discs; the road moves to the next palette at every regrowth.
#include <vector>

#include "level/colors.h"

namespace Palettes {
std::vector<TBColor> Road();
// Colour of the shared platform material before the first colouring.
rt::Color DefaultPlatform();
}  // namespace Palettes
