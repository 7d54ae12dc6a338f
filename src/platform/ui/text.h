#pragma once
// A text label laid out in its element's rectangle. Sizes are canvas units; measuring and
// breaking lines go through the 2D drawing layer's font metrics (text_layout.h).
#include <string>

#include "platform/ui/graphic.h"

namespace rt {

enum class FontStyle : uint8_t { Normal, Underline };

class Text : public Graphic {
  public:
    RT_COMPONENT(Text)
    Text() : Graphic(Kind::Text) {}

    std::string text;
    // "Display", "Text", "TextBold" or "Icon"; anything else falls back to "Text".
    std::string font = "Text";
    float fontSize = 48;
    draw2d::HAlign halign = draw2d::HAlign::Center;
    draw2d::VAlign valign = draw2d::VAlign::Middle;
    bool wrap = true;  // break lines at the rectangle's width; '\n' always breaks
    // When the text wraps, break it at the narrowest width that keeps the same number of lines,
    // so the lines come out about even instead of leaving one word alone on the last.
    bool balance = false;
    float lineSpacing = 1;
    float outlineWidth = 0;  // canvas units; 0: none
    Color outlineColor = Color::Black();
    FontStyle fontStyle = FontStyle::Normal;
    // Shrink (never grow past fontSize) until the text fits the rectangle.
    bool bestFit = false;
    float bestFitMinSize = 10;

    bool underline() const { return fontStyle == FontStyle::Underline; }

    // Last best-fit result, so an unchanged label is not measured again every frame.
    struct FitCache {
        bool valid = false;
        std::string text;
        Vec2 box{};
        float size = 0, min = 0;
        std::string font;
        bool wrap = true;
        float fitted = 0;
    };
    FitCache fitCache_;

    // Last balanced wrap width, for the same reason.
    struct WrapCache {
        bool valid = false;
        std::string text;
        float box = 0, size = 0;
        std::string font;
        float width = 0;
    };
    WrapCache wrapCache_;
};

}  // namespace rt
