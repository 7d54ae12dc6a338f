#pragma once
// The interface tree as JSON, for tools and tests:
//   {"time": s, "window": {"w": px, "h": px}, "elements": [
//     {"name", "path", "text", "rect": {"x", "y", "w", "h"}, "alpha", "active",
//      "interactable", "button"}, ...]}
// Elements in tree order; rectangles in window pixels from the top left.
#include <string>

#include "platform/runtime/world.h"

namespace rt {

std::string UiTreeJson(World& w);

}  // namespace rt
