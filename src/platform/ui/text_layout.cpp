#include "platform/ui/text_layout.h"

#include <cmath>
#include <string>

#include "platform/runtime/scene_object.h"
#include "platform/services/log.h"
#include "platform/ui/rect_transform.h"

namespace rt {

// The last unknown name is remembered, so a label asking for it every frame does not log every
// frame.
draw2d::Font FontByName(std::string_view name) {
    if (name == "Text" || name.empty()) return draw2d::Font::Text;
    if (name == "Display") return draw2d::Font::Display;
    if (name == "TextBold") return draw2d::Font::TextBold;
    if (name == "Icon") return draw2d::Font::Icon;
    static std::string warned;
    if (warned != name) {
        warned = std::string(name);
        log::Warning("ui: unknown font '" + warned + "', using the text face");
    }
    return draw2d::Font::Text;
}

draw2d::TextStyle StyleOf(const Text& t, float size) {
    draw2d::TextStyle s;
    s.font = FontByName(t.font);
    s.size = size;
    s.color = t.color;
    s.halign = t.halign;
    s.valign = t.valign;
    s.wrap = t.wrap;
    s.lineSpacing = t.lineSpacing;
    s.outlineWidth = t.outlineWidth;
    s.outlineColor = t.outlineColor;
    s.underline = t.underline();
    return s;
}

// Measures at fontSize even when best fit would draw the label smaller.
Vec2 MeasureLabel(const Text& t, float maxWidth) {
    return draw2d::MeasureTextBox(t.text, t.wrap ? maxWidth : 0, StyleOf(t, t.fontSize));
}

namespace {
float largerTextScale = 1;
// Of the font size, on each side of a label grown past its size.
constexpr float kGrownTextMargin = 0.15f;
}  // namespace

void SetLargerTextScale(float scale) {
    largerTextScale = std::isfinite(scale) && scale >= 1 ? scale : 1;
}

float LargerTextScale() {
    return largerTextScale;
}

float DrawnFontSize(Text& t) {
    if (!t.bestFit || t.text.empty()) return t.fontSize;
    auto* r = t.gameObject()->GetComponent<RectTransform>();
    if (!r) return t.fontSize;
    Vec2 box = r->rect().size();
    auto& c = t.fitCache_;
    const float top = t.fontSize * largerTextScale;
    if (c.valid && c.text == t.text && c.box == box && c.size == top && c.min == t.bestFitMinSize &&
        c.font == t.font && c.wrap == t.wrap)
        return c.fitted;
    // Largest size that fits, to a tenth of a unit.
    float lo = std::min(t.bestFitMinSize, top), hi = top;
    auto fits = [&](float size) {
        // Grown past its own size (larger text), a label keeps an inner margin to its box as
        // well, so it never comes to touch the panel it sits on.
        const float margin = size > t.fontSize ? 2 * kGrownTextMargin * size : 0;
        const Vec2 room{box.x - margin, box.y - margin};
        if (room.x <= 0 || room.y <= 0) return false;
        Vec2 m = draw2d::MeasureTextBox(t.text, t.wrap ? room.x : 0, StyleOf(t, size));
        return m.x <= room.x + 0.01f && m.y <= room.y + 0.01f;
    };
    float best = lo;
    if (fits(hi)) {
        best = hi;
    } else {
        for (int i = 0; i < 20 && hi - lo > 0.1f; ++i) {
            float mid = (lo + hi) * 0.5f;
            if (fits(mid))
                lo = best = mid;
            else
                hi = mid;
        }
    }
    c = {true, t.text, box, top, t.bestFitMinSize, t.font, t.wrap, best};
    return best;
}

float WrapWidth(Text& t, float size, float boxWidth) {
    if (!t.balance || !t.wrap || boxWidth <= 0 || t.text.empty()) return boxWidth;
    auto& c = t.wrapCache_;
    if (c.valid && c.text == t.text && c.box == boxWidth && c.size == size && c.font == t.font)
        return c.width;
    const draw2d::Font f = FontByName(t.font);
    // Counts lines only: no output array is passed. A width of 0 breaks at '\n' alone.
    auto lines = [&](float w) { return draw2d::BreakLines(t.text, f, size, w, nullptr, 0); };
    const int n = lines(boxWidth);
    float width = boxWidth;
    // Only a text that wraps is balanced: one held to its own '\n' lines keeps its box.
    if (n > 1 && n > lines(0)) {
        // Narrower widths give at least as many lines: search the narrowest that gives no more.
        float lo = 0, hi = boxWidth;
        // hi starts at the box width and moves only to widths that give no more than n lines, so
        // the result never adds a line. mid stays above 0, which would mean no wrapping. A 400
        // wide box takes 11 passes.
        for (int i = 0; i < 24 && hi - lo > 0.25f; ++i) {
            const float mid = (lo + hi) * 0.5f;
            if (lines(mid) <= n)
                hi = mid;
            else
                lo = mid;
        }
        width = hi;
    }
    // Stored even when nothing was narrowed, so short labels skip the line counts next time too.
    c.valid = true;
    c.text = t.text;
    c.box = boxWidth;
    c.size = size;
    c.font = t.font;
    c.width = width;
    return width;
}

UiRect LineBox(Text& t, float size, const UiRect& box) {
    const float w = WrapWidth(t, size, box.w);
    if (w >= box.w) return box;
    const float x = t.halign == draw2d::HAlign::Left    ? box.x
                    : t.halign == draw2d::HAlign::Right ? box.xMax() - w
                                                        : box.x + (box.w - w) * 0.5f;
    return {x, box.y, w, box.h};
}

}  // namespace rt
