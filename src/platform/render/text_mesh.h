#pragma once
// Text placed in the world, in its object's local XY plane (reads along +X, up +Y, seen
// from -Z), drawn with depth testing and fog like the meshes around it.
#include <string>

#include "platform/render/draw2d.h"
#include "platform/runtime/component.h"

namespace rt {

class TextMesh : public Component {
  public:
    RT_COMPONENT(TextMesh)

    std::string text;
    draw2d::Font font = draw2d::Font::Display;
    float characterSize = 1;  // world units per em
    Color color = Color::White();
    draw2d::HAlign alignment = draw2d::HAlign::Center;
    draw2d::VAlign anchor = draw2d::VAlign::Middle;
    float lineSpacing = 1;
    float outlineWidth = 0;  // fraction of the em
    Color outlineColor = Color::Black();
    bool faceCamera = false;  // turn to the camera instead of following the object
    bool fog = true;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
