#pragma once
// Immediate-mode 2D drawing for the interface layer, in window pixels.
//
// Coordinates: origin at the bottom-left of the window, +x right, +y up: the same space as
// touch positions and Camera::WorldToScreenPoint. A Rect is {x, y, w, h} with (x, y) its
// bottom-left corner.
//
// Calls are batched in the order they are made and drawn when the renderer flushes, after
// the 3D scene. They only do something between the renderer's BeginFrame and EndFrame,
// that is from inside the interface hook; elsewhere (headless runs, tests) they are ignored
// cheaply. Text measurement and line breaking never need a GL context.
//
// Fonts are loaded from the system on first use. A missing face logs one line and falls back
// to another face; if no face at all can be found, text measures as zero and draws nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/vec.h"
#include "platform/window/screen.h"

namespace rt::draw2d {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Local-to-window affine map applied to every later draw call (rect transforms with
// rotation and scale): x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr Affine2 Identity() { return {}; }
    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static Affine2 TRS(Vec2 t, float rotDeg, Vec2 s);
    Affine2 operator*(const Affine2& o) const;  // this after o
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 Inverse() const;
};

// ---- Fonts and text -------------------------------------------------------------------

enum class Font : uint8_t {
    Display,   // rounded face for titles and numbers
    Text,      // regular text face
    TextBold,  // bold text face
    Icon,      // icon font; address glyphs by code point (see Utf8)
    Count
};

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Text;
    float size = 32;  // em size in pixels
    Color color = Color::White();
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;        // break lines at the box width (explicit '\n' always breaks)
    float lineSpacing = 1;   // multiple of the font's line height
    float outlineWidth = 0;  // pixels; 0 = none
    Color outlineColor = Color::Black();
    bool underline = false;
};

// One laid-out line: bytes [begin, end) of the text, and its width in pixels.
struct Line {
    uint32_t begin = 0, end = 0;
    float width = 0;
};

// Pixel metrics of a face at an em size.
float LineHeight(Font f, float size);  // distance between baselines (ascent - descent + gap)
float Ascent(Font f, float size);      // baseline to top, positive
float Descent(Font f, float size);     // baseline to bottom, negative
bool HasGlyph(Font f, uint32_t codepoint);
// Which file a face was loaded from ("" when none could be).
const std::string& FontPath(Font f);

// Width of the widest line and height of all lines ('\n' breaks, no wrapping).
Vec2 MeasureText(Font f, float size, std::string_view utf8);
// Same with wrapping at maxWidth (<= 0: no wrapping) and the style's line spacing.
Vec2 MeasureTextBox(std::string_view utf8, float maxWidth, const TextStyle& style);
// Breaks at spaces (a word wider than maxWidth is split between characters) and at '\n'.
// Writes at most maxLines lines and returns how many the whole text needs. No allocation.
int BreakLines(std::string_view utf8, Font f, float size, float maxWidth, Line* out, int maxLines);
// UTF-8 of one code point, for icon glyphs: DrawText(Utf8(0xf004), ...).
std::string Utf8(uint32_t codepoint);

// ---- Textures ---------------------------------------------------------------------------

using TextureId = uint32_t;  // 0 = none (white)
// RGBA8 pixels, rows top to bottom. Kept on the CPU and uploaded when a renderer runs, so
// it can be made headless. Returns 0 for bad sizes.
TextureId CreateTexture(int w, int h, const uint8_t* rgba);
void DestroyTexture(TextureId id);
// A texture the renderer draws into (its pixels live on the GPU only); 0 for bad sizes.
TextureId CreateRenderTarget(int w, int h);

// ---- Drawing ----------------------------------------------------------------------------

// How much of a shape or image is shown (images with a fill amount).
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: where the sweep starts: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;  // Radial360 only
};

enum class ShapeKind : uint8_t { Rect, RoundedRect, Ellipse };
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    float radius = 0;  // corner radius, RoundedRect
    float stroke = 0;  // > 0: only a border this wide (a ring for an ellipse)
};

// Local-to-window map for the following calls, and the identity again.
void SetTransform(const Affine2& m);
void ResetTransform();
const Affine2& CurrentTransform();

// Clip to a window-space rectangle (axis-aligned, not transformed), intersected with the
// current clip. Pops must match pushes within a frame; unmatched ones are ignored.
void PushClip(const Rect& windowRect);
void PopClip();

void DrawRect(const Rect& r, Color c);
void DrawRoundedRect(const Rect& r, float radius, Color c, const Fill& fill = {});
void DrawCircle(Vec2 center, float radius, Color c, const Fill& fill = {});
void DrawRing(Vec2 center, float radius, float thickness, Color c, const Fill& fill = {});
void DrawShape(const Rect& r, const Shape& s, Color c, const Fill& fill = {});
// uv: texture rectangle, (0,0) top-left of the image.
void DrawImage(const Rect& r, TextureId tex, Color tint, const Fill& fill = {},
               Rect uv = {0, 0, 1, 1});
void DrawLine(Vec2 a, Vec2 b, float width, Color c);

// Text laid out in a box by the style's alignment and wrapping.
void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style);
// One block of text whose alignment point is pos (e.g. Center/Middle centres it on pos).
void DrawTextAt(std::string_view utf8, Vec2 pos, const TextStyle& style);

// ---- The interface layer ----------------------------------------------------------------

// Called by the renderer once a frame after the 3D scene, with 2D drawing open. The
// interface toolkit registers it; empty means no interface.
void SetInterfaceHook(std::function<void()> fn);

// True between BeginFrame and EndFrame of a running renderer.
bool IsOpen();

}  // namespace rt::draw2d
