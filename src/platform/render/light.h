#pragma once
// The directional light: shines along its object's forward axis. The first enabled one
// lights the scene; ambient light and fog are in RenderSettings.
#include <vector>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

namespace rt {

class Light : public Component {
  public:
    RT_COMPONENT(Light)

    Color color = Color::White();
    float intensity = 1;

    static Light* main();  // the light in use, or null
    Vec3 direction() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
