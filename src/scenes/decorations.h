#pragma once
// The upgrade scenery: the scenery root that follows the ball and the decorations that the
// upgrade levels buy, in buying order, each a template with its camera depth for the flight.
#include <vector>

#include "platform/runtime/world.h"

namespace Decorations {

// Builds the decoration templates, in buying order.
std::vector<rt::SceneObject*> BuildTemplates(rt::World& w);
int Count();

}  // namespace Decorations
