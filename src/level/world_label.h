#pragma once
// A text shown in the world (the bonus letter over a disc) until the text renderer binds to it.
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class WorldLabel : public rt::Component {
  public:
    RT_COMPONENT(WorldLabel)
    std::string text;
    rt::Color color = rt::Color::White();
};
