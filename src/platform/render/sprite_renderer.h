#pragma once
// A flat quad in the world: a decal lying on a surface (facing up), a sprite turned to the
// camera, or one following its object. Coloured, textured, or one of the built-in shapes.
#include "platform/render/draw2d.h"
#include "platform/render/material.h"
#include "platform/runtime/component.h"

namespace rt {

enum class SpriteFacing : uint8_t {
    Up,      // lies in the object's XZ plane, seen from above (shadows, marks on discs)
    Camera,  // always faces the camera
    Local,   // the object's XY plane, seen from -Z
};

enum class SpriteShape : uint8_t { Rect, Circle, SoftCircle, Ring };

class SpriteRenderer : public Component {
  public:
    RT_COMPONENT(SpriteRenderer)

    Vec2 size{1, 1};  // world units, before the object's scale
    Color color = Color::White();
    draw2d::TextureId texture = 0;  // used when set; otherwise the shape
    SpriteShape shape = SpriteShape::Rect;
    SpriteFacing facing = SpriteFacing::Camera;
    BlendMode blend = BlendMode::Transparent;
    bool fog = true;
    int sortingOrder = 0;  // among sprites at the same distance, higher draws later

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Textures of the built-in shapes (made once, on the CPU).
draw2d::TextureId ShapeTexture(SpriteShape s);

}  // namespace rt
