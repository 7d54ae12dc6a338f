#pragma once
// Something an interface element draws: an image or a text. The colour is a plain field so
// tweens can animate it; a button's tint multiplies it while drawing.
#include <cstdint>

#include "platform/render/draw2d.h"
#include "platform/runtime/component.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

class Graphic : public Component {
  public:
    enum class Kind : uint8_t { Image, Text };
    explicit Graphic(Kind k) : kind_(k) {}

    Color color = Color::White();
    bool raycastTarget = true;  // can be hit by touches

    Kind kind() const { return kind_; }
    // Set by a button's transition; multiplied with color.
    Color tint = Color::White();

  private:
    Kind kind_;
};

enum class ImageShape : uint8_t {
    Rectangle,
    RoundedRectangle,  // corners of cornerRadius (canvas units)
    Circle,            // the ellipse inscribed in the rectangle
    Glyph,             // one icon of the icon font, fitted to the rectangle
};

enum class ImageFill : uint8_t { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    RT_COMPONENT(Image)
    Image() : Graphic(Kind::Image) {}

    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 24;
    float stroke = 0;               // > 0: only an outline this wide (canvas units)
    uint32_t glyph = 0;             // icon code point, ImageShape::Glyph
    draw2d::TextureId texture = 0;  // 0: a flat colour
    UiRect uvRect{0, 0, 1, 1};      // the part of the texture shown (rows from the top)

    ImageFill fillMethod = ImageFill::None;
    float fillAmount = 1;  // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
};

}  // namespace rt
