#pragma once
// Carried by every upgrade decoration: its place in the buying order and the camera depth
// from which the upgrade flight shows it.
#include <string>

#include "platform/runtime/component.h"

class DecorElementOrder : public rt::Component {
  public:
    RT_COMPONENT(DecorElementOrder)

    static constexpr float kDefaultCameraZ = -13.22f;

    int number = 0;
    float cameraPositionZ = kDefaultCameraZ;

    const std::string& name() const;
    void name(const std::string& value);
    // Moves the main camera to z = cameraPositionZ (or back to the default), keeping x and y.
    void DoCameraPosition();
    void ResetCameraPosition();
};
