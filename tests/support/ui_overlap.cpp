#include "support/ui_overlap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/draw2d.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"
#include "platform/window/screen.h"

namespace testutil {

namespace {

bool Blank(const std::string& s) {
    // An empty string finds no such character either, so it counts as blank too.
    return s.find_first_not_of(" \t\n") == std::string::npos;
}

// The lines' ink in the label's local rectangle, placed as the 2D layer draws them.
rt::UiRect InkInRect(rt::Text& t, const rt::UiRect& labelBox) {
    const rt::draw2d::TextStyle st = rt::StyleOf(t, rt::DrawnFontSize(t));
    const rt::UiRect box = rt::LineBox(t, st.size, labelBox);
    constexpr int kMax = 64;
    rt::draw2d::Line lines[kMax];
    // The count is capped at the array's size, so the loop below stays within it; lines past 64
    // are not measured.
    const int n = std::min(
        rt::draw2d::BreakLines(t.text, st.font, st.size, st.wrap ? box.w : 0, lines, kMax), kMax);
    if (n <= 0) return {};
    const float lineH = rt::draw2d::LineHeight(st.font, st.size) * st.lineSpacing;
    const float blockH = lineH * float(n);
    // The top edge of the block. Centred in a box from 0 to 100, a block 40 high gets (100 + 40) /
    // 2 = 70 and so spans 70 down to 30.
    const float top = st.valign == rt::draw2d::VAlign::Top      ? box.yMax()
                      : st.valign == rt::draw2d::VAlign::Bottom ? box.y + blockH
                                                                : box.y + (box.h + blockH) * 0.5f;
    const float asc = rt::draw2d::Ascent(st.font, st.size),
                desc = rt::draw2d::Descent(st.font, st.size);
    // Centres the ink in its line; the descent is negative. With a line of 20, ascent 12 and
    // descent -4, the baseline lies 10 + 4 = 14 below the top, leaving 2 above and 2 below.
    const float toBase = lineH * 0.5f + (asc + desc) * 0.5f;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < n; ++i) {
        // An empty line has no ink but still takes up its height, since the baseline is worked out
        // from the index.
        if (lines[i].width <= 0) continue;
        const float x = st.halign == rt::draw2d::HAlign::Left ? box.x
                        : st.halign == rt::draw2d::HAlign::Right
                            ? box.xMax() - lines[i].width
                            : box.x + (box.w - lines[i].width) * 0.5f;
        const float base = top - lineH * float(i) - toBase;
        x0 = std::min(x0, x), x1 = std::max(x1, x + lines[i].width);
        y0 = std::min(y0, base + desc), y1 = std::max(y1, base + asc);
    }
    // The limits are still crossed when no line had any width, which means there is no ink.
    if (x1 < x0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The panel a text is written on: the last filled box drawn before it, on the text's own
// object, its parent or a sibling, that holds the middle of its ink. Icons are no panels.
rt::UiRect PanelBehind(rt::UiSystem& ui, const rt::UiDrawItem& text, const rt::UiRect& ink) {
    rt::SceneObject* self = text.graphic->gameObject();
    rt::SceneObject* parent = self->parent();
    rt::UiRect found{};
    for (const rt::UiDrawItem& it : ui.drawList()) {
        if (&it == &text) break;
        if (it.kind != rt::UiDrawItem::Kind::Graphic || !it.graphic->isActiveAndEnabled() ||
            it.graphic->kind() != rt::Graphic::Kind::Image || it.alpha <= 0)
            continue;
        const auto& img = *static_cast<const rt::Image*>(it.graphic);
        if (img.shape == rt::ImageShape::Glyph || img.stroke > 0 ||
            img.color.a * img.tint.a <= 0.05f)
            continue;
        rt::SceneObject* o = img.gameObject();
        if (o != self && o != parent && (!parent || o->parent() != parent)) continue;
        const rt::UiRect r = it.rect->windowRect();
        const rt::Vec2 c = ink.center();
        if (c.x >= r.x && c.x <= r.xMax() && c.y >= r.y && c.y <= r.yMax()) found = r;
    }
    return found;
}

rt::SceneObject* RootOf(rt::SceneObject* o) {
    while (o->parent()) o = o->parent();
    return o;
}

// Whether an opaque box of `text`'s own canvas, drawn after it (and before `until`, when
// given), holds all of `area`: a popup's card drawn over it. Covers of other canvases (the
// loading cover) are left to their owners.
bool Covered(rt::UiSystem& ui, const rt::UiDrawItem& text, const rt::UiRect& area,
             const rt::UiDrawItem* until = nullptr) {
    rt::SceneObject* root = RootOf(text.graphic->gameObject());
    bool after = false;
    for (const rt::UiDrawItem& it : ui.drawList()) {
        if (&it == until) break;
        if (&it == &text) {
            after = true;
            continue;
        }
        if (!after || it.kind != rt::UiDrawItem::Kind::Graphic ||
            it.graphic->kind() != rt::Graphic::Kind::Image || !it.graphic->isActiveAndEnabled())
            continue;
        const auto& img = *static_cast<const rt::Image*>(it.graphic);
        if (RootOf(img.gameObject()) != root) continue;
        if (img.shape == rt::ImageShape::Glyph || img.shape == rt::ImageShape::Circle ||
            img.stroke > 0 || img.color.a * img.tint.a * it.alpha < 0.95f)
            continue;
        rt::UiRect r = it.rect->windowRect();
        if (it.rect->clipped()) r = r.Intersect(it.rect->clipRect());
        if (r.x <= area.x && r.y <= area.y && r.xMax() >= area.xMax() && r.yMax() >= area.yMax())
            return true;
    }
    return false;
}

std::string RectText(const rt::UiRect& r, float height) {
    char b[96];
    // Shown from the top left, like screenshots and the interface tree dump.
    std::snprintf(b, sizeof b, "[x %.0f y %.0f w %.0f h %.0f]", r.x, height - r.yMax(), r.w, r.h);
    return b;
}

}  // namespace

UiOverlapReport InspectVisibleTexts(rt::World& w, float tolerance) {
    rt::UiSystem& ui = w.Extension<rt::UiSystem>();
    ui.Layout();
    UiOverlapReport out;
    std::vector<const rt::UiDrawItem*> drawn;  // beside out.texts
    for (const rt::UiDrawItem& it : ui.drawList()) {
        if (it.kind != rt::UiDrawItem::Kind::Graphic) continue;
        if (it.graphic->kind() != rt::Graphic::Kind::Text || !it.graphic->isActiveAndEnabled())
            continue;
        auto& t = *static_cast<rt::Text*>(it.graphic);
        if (Blank(t.text)) continue;
        if (t.color.a * t.tint.a * it.alpha <= 0) continue;
        rt::UiRect ink = it.rect->localToWindow().Bounds(InkInRect(t, it.rect->rect()));
        if (it.rect->clipped()) ink = ink.Intersect(it.rect->clipRect());
        if (ink.w <= tolerance || ink.h <= tolerance) continue;  // nothing of it shows
        if (Covered(ui, it, ink)) continue;                      // under a popup's card
        const rt::UiRect box = PanelBehind(ui, it, ink);
        out.texts.push_back({rt::UiPath(t.gameObject()), t.text, ink, box});
        drawn.push_back(&it);
        if (box.w > 0) {
            const float margin =
                0.15f * rt::DrawnFontSize(t) * std::fabs(it.rect->localToWindow().a);
            const float room = std::min(
                {ink.x - box.x, box.xMax() - ink.xMax(), ink.y - box.y, box.yMax() - ink.yMax()});
            if (room < margin - tolerance) out.cramped.push_back(out.texts.size() - 1);
        }
    }
    const rt::UiRect window{0, 0, float(rt::Screen::width()), float(rt::Screen::height())};
    for (size_t i = 0; i < out.texts.size(); ++i) {
        const rt::UiRect& a = out.texts[i].ink;
        if (a.x < -tolerance || a.y < -tolerance || a.xMax() > window.w + tolerance ||
            a.yMax() > window.h + tolerance)
            out.outside.push_back(i);
        for (size_t j = i + 1; j < out.texts.size(); ++j) {
            const rt::UiRect o = a.Intersect(out.texts[j].ink);
            if (o.w <= tolerance || o.h <= tolerance) continue;
            // A text partly under a card meets the card's own texts only where the card hides it.
            if (Covered(ui, *drawn[i], o, drawn[j])) continue;
            out.overlaps.push_back({i, j});
        }
    }
    return out;
}

std::string UiOverlapReport::Describe() const {
    const float h = float(rt::Screen::height());
    auto one = [&](size_t i) {
        return texts[i].path + " \"" + texts[i].text + "\" " + RectText(texts[i].ink, h);
    };
    std::string s;
    for (auto [a, b] : overlaps) s += "overlap: " + one(a) + "  and  " + one(b) + "\n";
    for (size_t i : outside) s += "outside the window: " + one(i) + "\n";
    for (size_t i : cramped)
        s += "no inner margin: " + one(i) + " on its box " + RectText(texts[i].box, h) + "\n";
    return s;
}

}  // namespace testutil
