#pragma once
// Text labels measured through the 2D drawing layer's font metrics, in canvas units (glyphs
// scale with the em size, so units measure like pixels at the same size).
#include <string_view>

#include "platform/render/draw2d.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

// "Display", "Text", "TextBold", "Icon"; any other name logs once and gives the text face.
draw2d::Font FontByName(std::string_view name);
// The label's style at a font size (canvas units).
draw2d::TextStyle StyleOf(const Text& t, float size);
// Size of the laid-out text, wrapped at maxWidth when the label wraps (maxWidth <= 0: never).
Vec2 MeasureLabel(const Text& t, float maxWidth);
// The size the label is drawn at: fontSize, or with best fit the largest size (down to
// bestFitMinSize) at which the text fits the label's rectangle, from fontSize times the
// larger-text scale down.
float DrawnFontSize(Text& t);
// Larger text (1 by default): best-fit labels grow by this much where their box holds them,
// so no layout changes and nothing spills out of its place.
void SetLargerTextScale(float scale);
float LargerTextScale();
// The width the label's lines break at when drawn at a size in a box boxWidth wide: the box's,
// or with balance the narrowest that still gives the same number of lines.
float WrapWidth(Text& t, float size, float boxWidth);
// The rectangle the lines are laid out in: the label's own, or with balance one narrowed to
// WrapWidth on the side away from the alignment, so lines sit where they would anyway.
UiRect LineBox(Text& t, float size, const UiRect& box);

}  // namespace rt
