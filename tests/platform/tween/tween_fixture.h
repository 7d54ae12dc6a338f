#pragma once
// A fresh world per test, stepped on the fixed 1/60 s clock.
#include <gtest/gtest.h>

#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"

namespace rt::testing {

class TweenTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    SceneObject* Make(const char* name = "o") { return world.CreateObject(name); }

    World world;
};

// A component with plain fields, as renderers and interface elements will expose them.
class Tinted : public Component {
  public:
    RT_COMPONENT(Tinted)
    Color color{1, 1, 1, 1};
    float fov = 60;
};

}  // namespace rt::testing
