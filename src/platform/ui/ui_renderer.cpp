/*
 * Draws the interface from inside the 2D layer's interface hook. Each frame's draw list is walked
 * in order, and its items either push or pop a clip or draw one image or label. Clips therefore
 * apply to the items between them, and the order of the list is the order of drawing. One renderer
 * at a time holds the hook, tracked by a pointer shared by all instances.
 */
#include "platform/ui/ui_renderer.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace rt {

namespace {

draw2d::Rect ToDraw(const UiRect& r) {
    return {r.x, r.y, r.w, r.h};
}

draw2d::Affine2 ToDraw(const UiAffine& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Multiplies the colours channel by channel, with alpha scaled once more: 0.5, 1 and an item alpha
// of 0.5 give 0.25.
Color Multiply(Color a, Color b, float alpha) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}

draw2d::Fill FillOf(const Image& im) {
    draw2d::Fill f;
    // The cast needs both enums to number their methods alike; a change to one must be made in the
    // other.
    f.method = draw2d::FillMethod(im.fillMethod);
    f.amount = mathf::Clamp01(im.fillAmount);
    f.origin = im.fillOrigin;
    f.clockwise = im.fillClockwise;
    return f;
}

// UTF-8 of one code point into a small buffer (no allocation while drawing).
std::string_view EncodeUtf8(uint32_t cp, char (&buf)[4]) {
    // The returned view points into buf, so buf must outlive its use.
    if (cp < 0x80) {
        buf[0] = char(cp);
        return {buf, 1};
    }
    if (cp < 0x800) {
        buf[0] = char(0xC0 | (cp >> 6));
        buf[1] = char(0x80 | (cp & 0x3F));
        return {buf, 2};
    }
    // For example 0x20AC gives the bytes E2 82 AC.
    if (cp < 0x10000) {
        buf[0] = char(0xE0 | (cp >> 12));
        buf[1] = char(0x80 | ((cp >> 6) & 0x3F));
        buf[2] = char(0x80 | (cp & 0x3F));
        return {buf, 3};
    }
    if (cp > 0x10FFFF) cp = 0xFFFD;
    buf[0] = char(0xF0 | (cp >> 18));
    buf[1] = char(0x80 | ((cp >> 12) & 0x3F));
    buf[2] = char(0x80 | ((cp >> 6) & 0x3F));
    buf[3] = char(0x80 | (cp & 0x3F));
    return {buf, 4};
}

void DrawImage(const Image& im, const UiRect& r, Color c) {
    const draw2d::Rect dr = ToDraw(r);
    const draw2d::Fill fill = FillOf(im);
    switch (im.shape) {
        case ImageShape::Rectangle:
            // A texture is drawn without the stroke; only the plain shape takes it.
            if (im.texture)
                draw2d::DrawImage(dr, im.texture, c, fill,
                                  {im.uvRect.x, im.uvRect.y, im.uvRect.w, im.uvRect.h});
            else
                draw2d::DrawShape(dr, {draw2d::ShapeKind::Rect, 0, im.stroke}, c, fill);
            return;
        case ImageShape::RoundedRectangle:
            draw2d::DrawShape(dr, {draw2d::ShapeKind::RoundedRect, im.cornerRadius, im.stroke}, c,
                              fill);
            return;
        case ImageShape::Circle:
            draw2d::DrawShape(dr, {draw2d::ShapeKind::Ellipse, 0, im.stroke}, c, fill);
            return;
        case ImageShape::Glyph: {
            char buf[4];
            draw2d::TextStyle s;
            s.font = draw2d::Font::Icon;
            // The shorter side sets the size, so a 60 by 40 rectangle gives a glyph of size 40.
            // The fill is not applied to glyphs.
            s.size = std::min(r.w, r.h);
            s.color = c;
            s.halign = draw2d::HAlign::Center;
            s.valign = draw2d::VAlign::Middle;
            s.wrap = false;
            draw2d::DrawTextAt(EncodeUtf8(im.glyph, buf), r.center(), s);
            return;
        }
    }
}

}  // namespace

namespace {
UiRenderer* hooked = nullptr;  // whose Draw the renderer's interface hook runs
}

// The hook captures this, so it must be gone before the object is.
UiRenderer::~UiRenderer() {
    Uninstall();
}

// Replaces whatever hook was set; the renderer that held it before then finds hooked changed and
// leaves the new one alone.
void UiRenderer::Install() {
    draw2d::SetInterfaceHook([this] { Draw(); });
    hooked = this;
}

void UiRenderer::Uninstall() {
    // A newer one may have taken the hook since; leave it to that one.
    if (hooked != this) return;
    draw2d::SetInterfaceHook({});
    hooked = nullptr;
}

void UiRenderer::Draw() {
    for (const UiDrawItem& it : ui_.drawList()) DrawItem(it);
    // Otherwise whatever is drawn next would inherit the last item's transform.
    draw2d::ResetTransform();
}

void UiRenderer::DrawItem(const UiDrawItem& it) {
    switch (it.kind) {
        case UiDrawItem::Kind::PushClip:
            draw2d::PushClip(ToDraw(it.clip));
            return;
        case UiDrawItem::Kind::PopClip:
            draw2d::PopClip();
            return;
        case UiDrawItem::Kind::Graphic:
            break;
    }
    Graphic* g = it.graphic;
    // Read at draw time, so a graphic disabled after the list was built is not drawn.
    if (!g->isActiveAndEnabled()) return;
    // Only the mask's own picture is left out; clipping comes from separate items.
    if (const Mask* m = it.rect->parts().mask; m && !m->showMaskGraphic) return;
    Color c = Multiply(g->color, g->tint, it.alpha);
    // Tested on the fill colour, so a label with a clear fill loses its outline too.
    if (c.a <= 0) return;
    // The rectangle is in local units; this transform takes it to the window, with any turn or
    // scale.
    draw2d::SetTransform(ToDraw(it.rect->localToWindow()));
    const UiRect& r = it.rect->rect();
    if (g->kind() == Graphic::Kind::Image) {
        DrawImage(*static_cast<Image*>(g), r, c);
    } else {
        Text& t = *static_cast<Text*>(g);
        if (t.text.empty()) return;
        // The fitted size must be known first, because LineBox breaks the lines at s.size.
        draw2d::TextStyle s = StyleOf(t, DrawnFontSize(t));
        s.color = c;
        // The outline keeps its own colour but fades with the item and the tint, as the fill does.
        s.outlineColor.a *= it.alpha * g->tint.a;
        draw2d::DrawText(t.text, ToDraw(LineBox(t, s.size, r)), s);
    }
}

}  // namespace rt
