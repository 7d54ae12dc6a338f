/*
 * Records 2D shapes, images and text as quads, four vertices each, in one shared state that is
 * read after drawing. A draw call first picks a batch for its texture, program and clip, then maps
 * local corners through the current transform and appends them to that batch. Text is first broken
 * into lines, and its glyphs then become quads. BeginFrame clears the lists and opens recording;
 * EndFrame closes it but leaves the lists readable until the next BeginFrame. Textures and the
 * hook outlive frames, and text can be measured whether or not a frame is open.
 */
#include "platform/render/draw2d.h"

#include <array>

#include "platform/math/det_math.h"
#include "platform/render/draw2d_batch.h"
#include "platform/render/draw2d_merge.h"
#include "platform/render/font.h"

namespace rt::draw2d {

namespace {

constexpr int kMaxClipDepth = 32;
// Lines that one text call can lay out, held in an array on the stack. BreakLines still counts the
// lines beyond it.
constexpr int kMaxLines = 64;

struct State {
    bool open = false;
    int width = 0, height = 0;
    Affine2 xf;
    // Each rectangle is cut to its parent when pushed, so a batch needs only the innermost one.
    std::array<Rect, kMaxClipDepth> clips{};
    int clipDepth = 0;
    std::vector<batch::Vertex> verts;
    std::vector<batch::Batch> batches;
    // The texture with id n sits in slot n - 1. Dead slots stay in place so that the other ids
    // keep their meaning.
    std::vector<batch::Texture> textures;
    std::function<void()> hook;
};

// One state for the whole process, built on first use and shared without a lock, so drawing has to
// stay on one thread.
State& S() {
    static State s;
    return s;
}

uint8_t ToByte(float v) {
    // Adding a half before the cast rounds instead of truncating: 0.5 gives 128 and 1 gives 255.
    return uint8_t(mathf::Clamp01(v) * 255.0f + 0.5f);
}

// Starts a new batch when the texture or the clip changes.
void UseBatch(batch::TexKind kind, TextureId image, uint8_t program) {
    State& s = S();
    const bool clip = s.clipDepth > 0;
    // Without a clip the rectangle is all zeros and plays no part in the comparison below.
    Rect c = clip ? s.clips[size_t(s.clipDepth - 1)] : Rect{};
    int cr[4] = {int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.w)),
                 int(std::ceil(c.h))};
    if (!s.batches.empty()) {
        auto& b = s.batches.back();
        bool sameClip = b.clip == clip && (!clip || std::equal(cr, cr + 4, b.clipRect));
        if (b.kind == kind && b.image == image && b.program == program && sameClip) return;
        // The last batch got no quads, for instance because Quad dropped an empty rectangle. It
        // can take over the new state, as its firstQuad still points at the end of the vertices.
        if (b.quadCount == 0) {
            b.kind = kind;
            b.image = image;
            b.program = program;
            b.clip = clip;
            std::copy(cr, cr + 4, b.clipRect);
            return;
        }
    }
    batch::Batch b;
    b.firstQuad = uint32_t(s.verts.size() / 4);
    b.kind = kind;
    b.image = image;
    b.program = program;
    b.clip = clip;
    std::copy(cr, cr + 4, b.clipRect);
    s.batches.push_back(b);
}

struct QuadParams {
    batch::Mode mode = batch::kTextured;
    float radius = 0, stroke = 0, edge = 0.5f;
    Fill fill{};
};

// One quad: local corners (x0,y0)-(x1,y1) mapped through the current transform.
void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c,
          const QuadParams& p) {
    // UseBatch must have run earlier in the frame, because the quad is counted into the last
    // batch.
    State& s = S();
    if (x1 <= x0 || y1 <= y0) return;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
    const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    const float fill[4] = {float(p.fill.method), mathf::Clamp01(p.fill.amount),
                           float(p.fill.origin), p.fill.clockwise ? 1.0f : 0.0f};
    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    // y grows upwards but v grows down the image, so the bottom corners take v1 and the top
    // corners v0.
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i) {
        Vec2 w = s.xf.Apply({xs[i], ys[i]});
        // Only the position is transformed. The offset from the centre and the half sizes stay in
        // local units, so a rotated shape is still described in its own upright frame.
        batch::Vertex v{w.x,
                        w.y,
                        us[i],
                        vs[i],
                        xs[i] - cx,
                        ys[i] - cy,
                        hw,
                        hh,
                        p.radius,
                        p.stroke,
                        float(p.mode),
                        p.edge,
                        {fill[0], fill[1], fill[2], fill[3]},
                        {rgba[0], rgba[1], rgba[2], rgba[3]}};
        s.verts.push_back(v);
    }
    s.batches.back().quadCount++;
}

// Looks up a code point and tries '?' when it has no glyph. The result can still be null, so
// callers check it. Measuring passes bake as false, drawing as true.
const fonts::Glyph* GlyphOrQuestion(Font f, uint32_t cp, bool bake) {
    const fonts::Glyph* g = bake ? fonts::Bake(f, cp) : fonts::Find(f, cp);
    if (!g) g = bake ? fonts::Bake(f, '?') : fonts::Find(f, '?');
    return g;
}

// Width of bytes [b, e) at an em size, with kerning.
float SpanWidth(std::string_view t, uint32_t b, uint32_t e, Font f, float size) {
    float w = 0;
    const fonts::Glyph* prev = nullptr;
    for (size_t i = b; i < e;) {
        uint32_t cp = fonts::DecodeUtf8(t, i);
        const fonts::Glyph* g = GlyphOrQuestion(f, cp, false);
        // With no glyph at all the code point takes no width and prev stays as it was. EmitLine
        // does the same, which keeps measured and drawn lines in step.
        if (!g) continue;
        w += (g->advance + fonts::Kerning(prev, g)) * size;
        prev = g;
    }
    return w;
}

float LineTopToBaseline(Font f, float size, float lineH) {
    // Centre the face's ascent..descent within the line box.
    float asc = fonts::AscentEm(f) * size, desc = fonts::DescentEm(f) * size;
    // With lineH 40, ascent 30 and descent -8 the baseline lies 20 + 11 = 31 below the top of the
    // line, leaving 1 pixel free above the ascent and 1 below the descent.
    return lineH * 0.5f + (asc + desc) * 0.5f;
}

// Moves x along the baseline as a pen: kerning is added before the quad and the advance after it,
// the same sum that SpanWidth makes. The caller must already have chosen the atlas batch.
void EmitLine(std::string_view t, const Line& line, float x, float baseline, const TextStyle& st,
              Color c, float edge) {
    const fonts::Glyph* prev = nullptr;
    QuadParams p;
    p.mode = batch::kText;
    p.edge = edge;
    for (size_t i = line.begin; i < line.end;) {
        uint32_t cp = fonts::DecodeUtf8(t, i);
        const fonts::Glyph* g = GlyphOrQuestion(st.font, cp, true);
        if (!g) continue;
        x += fonts::Kerning(prev, g) * st.size;
        // A glyph that is not baked adds no quad but still advances the pen, so the rest of the
        // line keeps its place.
        if (g->baked)
            Quad(x + g->qx0 * st.size, baseline + g->qy0 * st.size, x + g->qx1 * st.size,
                 baseline + g->qy1 * st.size, g->u0, g->v0, g->u1, g->v1, c, p);
        x += g->advance * st.size;
        prev = g;
    }
}

}  // namespace

// ---- Affine2 ----

Affine2 Affine2::TRS(Vec2 t, float rotDeg, Vec2 s) {
    float r = rotDeg * kDeg2Rad, cs = rt::Cos(r), sn = rt::Sin(r);
    // (a, b) is where the scaled x axis ends up and (c, d) the scaled y axis. A turn of 90 degrees
    // with scale (2, 1) takes (1, 0) to (0, 2) before the translation.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane, such as one with zero scale, has no inverse; the identity is
    // returned instead of dividing by almost nothing.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// ---- Metrics ----

float LineHeight(Font f, float size) {
    // The descent is negative, so subtracting it adds to the height: 0.9, -0.2 and a gap of 0.1
    // make 1.2 em, or 38.4 pixels at size 32.
    return (fonts::AscentEm(f) - fonts::DescentEm(f) + fonts::LineGapEm(f)) * size;
}
float Ascent(Font f, float size) {
    return fonts::AscentEm(f) * size;
}
float Descent(Font f, float size) {
    return fonts::DescentEm(f) * size;
}
bool HasGlyph(Font f, uint32_t cp) {
    const fonts::Glyph* g = fonts::Find(f, cp);
    // A glyph found in some other face does not count as belonging to f.
    return g && g->face == int(f);
}
const std::string& FontPath(Font f) {
    return fonts::Path(f);
}

// Greedy line breaking in one pass, remembering the last run of spaces as the place to break. With
// 10-pixel characters and maxWidth 35, "ab cd" reaches 'c' at width 30; 40 is too wide, so bytes 0
// to 2 become a line and the next one starts at byte 3.
int BreakLines(std::string_view t, Font f, float size, float maxWidth, Line* out, int maxLines) {
    int n = 0;
    auto emit = [&](uint32_t b, uint32_t e) {
        // Lines past maxLines are counted but not stored, so the result can be larger than the
        // array. A null out only counts.
        if (n < maxLines && out) out[n] = {b, e, SpanWidth(t, b, e, f, size)};
        ++n;
    };
    const bool wrap = maxWidth > 0;
    uint32_t lineStart = 0;
    float width = 0;
    const fonts::Glyph* prev = nullptr;
    uint32_t breakEnd = 0, breakNext = 0;  // last space: where the line would end / resume
    bool haveBreak = false;
    size_t i = 0;
    while (i < t.size()) {
        const uint32_t at = uint32_t(i);
        uint32_t cp = fonts::DecodeUtf8(t, i);
        if (cp == '\n') {
            emit(lineStart, at);
            lineStart = uint32_t(i);
            width = 0;
            prev = nullptr;
            haveBreak = false;
            continue;
        }
        const fonts::Glyph* g = GlyphOrQuestion(f, cp, false);
        float adv = g ? (g->advance + fonts::Kerning(prev, g)) * size : 0;
        if (cp == ' ') {
            // In a run of spaces breakEnd stays at the first one while breakNext moves past the
            // last, so the whole run vanishes at a break. Spaces never start a new line
            // themselves, even beyond maxWidth; the next other character does.
            if (!haveBreak || breakNext != at) breakEnd = at;
            breakNext = uint32_t(i);
            haveBreak = true;
            width += adv;
            prev = g;
            continue;
        }
        // Requiring at > lineStart leaves at least one character on each line, so a maxWidth
        // narrower than a single glyph still makes progress.
        if (wrap && width + adv > maxWidth && at > lineStart) {
            if (haveBreak && breakEnd > lineStart) {
                emit(lineStart, breakEnd);
                lineStart = breakNext;
            } else if (haveBreak) {
                lineStart = breakNext;  // only spaces so far: drop them
            } else {
                // No space to break at: the word itself is split before the current character.
                emit(lineStart, at);
                lineStart = at;
            }
            haveBreak = false;
            prev = nullptr;
            // The part of the word already passed moves down to the new line, so its width is
            // measured again from there. After a split inside a word that part is empty and the
            // width is 0.
            width = SpanWidth(t, lineStart, at, f, size);
            adv = g ? g->advance * size : 0;
        }
        width += adv;
        prev = g;
    }
    // Trailing spaces do not count towards the last line.
    uint32_t end = uint32_t(t.size());
    while (end > lineStart && t[end - 1] == ' ') --end;
    // A final '\n' opens one more, empty line: "a\n" gives two. Empty text, or text of spaces
    // alone, gives none.
    if (end > lineStart || (!t.empty() && t.back() == '\n')) emit(lineStart, end);
    return n;
}

Vec2 MeasureTextBox(std::string_view t, float maxWidth, const TextStyle& st) {
    Line lines[kMaxLines];
    int n = BreakLines(t, st.font, st.size, st.wrap ? maxWidth : 0, lines, kMaxLines);
    float w = 0;
    // n may exceed the array, so the loop stops at the lines that were stored.
    for (int i = 0; i < std::min(n, kMaxLines); ++i) w = std::max(w, lines[i].width);
    return {w, float(n) * LineHeight(st.font, st.size) * st.lineSpacing};
}

Vec2 MeasureText(Font f, float size, std::string_view t) {
    TextStyle st;
    st.font = f;
    st.size = size;
    st.wrap = false;
    return MeasureTextBox(t, 0, st);
}

std::string Utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xc0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0xf004 becomes ef 80 84.
        s += char(0xe0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3f));
        s += char(0x80 | (cp & 0x3f));
    } else {
        s += char(0xf0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3f));
        s += char(0x80 | ((cp >> 6) & 0x3f));
        s += char(0x80 | (cp & 0x3f));
    }
    return s;
}

// ---- Textures ----

TextureId CreateTexture(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192 || !rgba) return 0;
    auto& list = S().textures;
    size_t slot = 0;
    while (slot < list.size() && list[slot].live) ++slot;
    // The first dead slot is reused before the list grows. Growing can move the entries, so a
    // pointer from GetTexture must not be held across a create call.
    if (slot == list.size()) list.emplace_back();
    batch::Texture& t = list[slot];
    t.w = w;
    t.h = h;
    t.rgba.assign(rgba, rgba + size_t(w) * size_t(h) * 4);
    t.live = true;
    t.renderTarget = false;
    // Marks new contents, so that a reused slot differs from its earlier use even when the size is
    // the same.
    ++t.version;
    return TextureId(slot + 1);
}

TextureId CreateRenderTarget(int w, int h) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return 0;
    auto& list = S().textures;
    size_t slot = 0;
    while (slot < list.size() && list[slot].live) ++slot;
    if (slot == list.size()) list.emplace_back();
    batch::Texture& t = list[slot];
    t.w = w;
    t.h = h;
    // A reused slot may have had pixels; a render target keeps none here.
    t.rgba.clear();
    t.live = true;
    t.renderTarget = true;
    ++t.version;
    return TextureId(slot + 1);
}

void DestroyTexture(TextureId id) {
    if (batch::Texture* t = batch::GetTexture(id)) {
        // The slot stays in the list. GetTexture gives null for this id until a later create call
        // takes the slot and hands out the same id again.
        t->live = false;
        t->rgba.clear();
        t->rgba.shrink_to_fit();
        // The GL name is dropped by the backend when it sees a dead slot.
    }
}

// ---- Drawing ----

void SetTransform(const Affine2& m) {
    S().xf = m;
}
void ResetTransform() {
    S().xf = Affine2::Identity();
}
const Affine2& CurrentTransform() {
    return S().xf;
}

void PushClip(const Rect& r) {
    State& s = S();
    // Ignored while closed, as in PopClip, so pairs made outside a frame leave the depth alone.
    if (!s.open) return;
    Rect c = r;
    if (s.clipDepth > 0) {
        const Rect& p = s.clips[size_t(s.clipDepth - 1)];
        float x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
        float x1 = std::min(c.xMax(), p.xMax()), y1 = std::min(c.yMax(), p.yMax());
        // Rectangles that do not meet give a size of 0 rather than a negative one, and clipping
        // stays on. A parent of {0, 0, 100, 100} cuts {80, 80, 50, 50} to {80, 80, 20, 20}.
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    if (s.clipDepth < kMaxClipDepth) s.clips[size_t(s.clipDepth)] = c;
    ++s.clipDepth;  // past the limit only counted, so pops still match
}

void PopClip() {
    State& s = S();
    if (s.open && s.clipDepth > 0) --s.clipDepth;
}

void DrawShape(const Rect& r, const Shape& sh, Color c, const Fill& fill) {
    if (!S().open || c.a <= 0 || (fill.method != FillMethod::None && fill.amount <= 0)) return;
    const uint8_t withFill = fill.method != FillMethod::None ? 3 : 0;
    // Program 1, or 4 with a fill. Every kind of shape uses it, as mode, radius and stroke travel
    // in the vertices, so rectangles and circles can share a batch.
    UseBatch(batch::TexKind::White, 0, uint8_t(1 + withFill));
    QuadParams p;
    p.mode = sh.kind == ShapeKind::Ellipse ? batch::kEllipse : batch::kRoundBox;
    // A plain rectangle is a rounded box of radius 0; a radius set on any kind but RoundedRect is
    // dropped.
    p.radius = sh.kind == ShapeKind::RoundedRect ? sh.radius : 0;
    p.stroke = sh.stroke;
    p.fill = fill;
    Quad(r.x, r.y, r.xMax(), r.yMax(), 0, 0, 1, 1, c, p);
}

void DrawRect(const Rect& r, Color c) {
    DrawShape(r, {}, c);
}

void DrawRoundedRect(const Rect& r, float radius, Color c, const Fill& fill) {
    DrawShape(r, {ShapeKind::RoundedRect, radius, 0}, c, fill);
}

void DrawCircle(Vec2 ctr, float radius, Color c, const Fill& fill) {
    DrawShape({ctr.x - radius, ctr.y - radius, radius * 2, radius * 2}, {ShapeKind::Ellipse, 0, 0},
              c, fill);
}

void DrawRing(Vec2 ctr, float radius, float thickness, Color c, const Fill& fill) {
    DrawShape({ctr.x - radius, ctr.y - radius, radius * 2, radius * 2},
              {ShapeKind::Ellipse, 0, thickness}, c, fill);
}

void DrawImage(const Rect& r, TextureId tex, Color tint, const Fill& fill, Rect uv) {
    if (!S().open || tint.a <= 0 || (fill.method != FillMethod::None && fill.amount <= 0)) return;
    const uint8_t withFill = fill.method != FillMethod::None ? 3 : 0;
    // Id 0 and ids of destroyed textures draw with the white texture, so the tint alone shows.
    if (tex && batch::GetTexture(tex))
        UseBatch(batch::TexKind::Image, tex, withFill);
    else
        UseBatch(batch::TexKind::White, 0, withFill);
    QuadParams p;
    p.fill = fill;
    Quad(r.x, r.y, r.xMax(), r.yMax(), uv.x, uv.y, uv.xMax(), uv.yMax(), tint, p);
}

void DrawLine(Vec2 a, Vec2 b, float width, Color c) {
    State& s = S();
    if (!s.open || c.a <= 0) return;
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-4f) return;
    // A rect along the segment: rotate into place on top of the caller's transform.
    Affine2 saved = s.xf;
    float ang = rt::Atan2(d.y, d.x) * kRad2Deg;
    // From (10, 10) to (10, 30) the angle is 90 degrees and the length 20, so the local point (20,
    // 0) lands on (10, 30). The caller's transform is applied after this one and must be put back
    // below.
    s.xf = saved * Affine2::TRS(a, ang, {1, 1});
    DrawRect({0, -width * 0.5f, len, width}, c);
    s.xf = saved;
}

void DrawText(std::string_view t, const Rect& box, const TextStyle& st) {
    State& s = S();
    if (!s.open || t.empty() || st.size <= 0) return;
    Line lines[kMaxLines];
    int n =
        std::min(BreakLines(t, st.font, st.size, st.wrap ? box.w : 0, lines, kMaxLines), kMaxLines);
    if (n == 0) return;
    const float lineH = LineHeight(st.font, st.size) * st.lineSpacing;
    const float blockH = lineH * float(n);
    // y grows upwards, so top is the upper edge of the first line and later lines subtract from
    // it. In the middle case a 40-pixel block in a 100-pixel box starts 70 above the box's bottom,
    // with 30 free on each side.
    float top = st.valign == VAlign::Top      ? box.yMax()
                : st.valign == VAlign::Bottom ? box.y + blockH
                                              : box.y + (box.h + blockH) * 0.5f;
    const float toBase = LineTopToBaseline(st.font, st.size, lineH);
    UseBatch(batch::TexKind::Atlas, 0, 2);
    auto lineX = [&](const Line& l) {
        return st.halign == HAlign::Left    ? box.x
               : st.halign == HAlign::Right ? box.xMax() - l.width
                                            : box.x + (box.w - l.width) * 0.5f;
    };
    const int passes = st.outlineWidth > 0 && st.outlineColor.a > 0 ? 2 : 1;
    // The outline of all lines goes down before the text of any, so no outline covers a
    // neighbouring line's letters.
    for (int pass = 0; pass < passes; ++pass) {
        const bool outline = passes == 2 && pass == 0;
        // The outline fades with the text: its alpha is multiplied by the text's.
        const Color c = outline ? Color(st.outlineColor.r, st.outlineColor.g, st.outlineColor.b,
                                        st.outlineColor.a * st.color.a)
                                : st.color;
        const float edge = outline ? fonts::EdgeForOutline(st.outlineWidth / st.size) : 0.5f;
        for (int i = 0; i < n; ++i)
            EmitLine(t, lines[i], lineX(lines[i]), top - lineH * float(i) - toBase, st, c, edge);
    }
    if (st.underline) {
        // At least one pixel, so small text keeps its underline. At size 50 it is 3 thick and its
        // top lies 6 below the baseline.
        const float thick = std::max(1.0f, st.size * 0.06f);
        for (int i = 0; i < n; ++i) {
            float x = lineX(lines[i]);
            float y = top - lineH * float(i) - toBase - st.size * 0.12f;
            DrawRect({x, y - thick, lines[i].width, thick}, st.color);
        }
    }
}

void DrawTextAt(std::string_view t, Vec2 pos, const TextStyle& st) {
    TextStyle one = st;
    one.wrap = false;
    // A box without size puts left, centre and right all at pos.x, and the vertical alignments at
    // pos.y, so the block is aligned on the point itself.
    DrawText(t, {pos.x, pos.y, 0, 0}, one);
}

void SetInterfaceHook(std::function<void()> fn) {
    S().hook = std::move(fn);
}
bool IsOpen() {
    return S().open;
}

namespace batch {

void BeginFrame(int width, int height) {
    State& s = S();
    s.open = true;
    s.width = width;
    s.height = height;
    s.xf = Affine2::Identity();
    // Drops pushes left unpopped in an earlier frame.
    s.clipDepth = 0;
    s.verts.clear();
    s.batches.clear();
}

void EndFrame() {
    State& s = S();
    s.open = false;
    s.xf = Affine2::Identity();
    s.clipDepth = 0;
}

void RunInterfaceHook() {
    // Does not open recording itself: BeginFrame has to come first or the hook's draw calls are
    // ignored.
    if (S().hook) S().hook();
}

void MergeFrameBatches() {
    // Kept between frames so that its buffers are reused. Merging rewrites the recorded lists in
    // place, so it belongs after the last draw call and before they are read.
    static MergeScratch scratch;
    MergeBatches(S().verts, S().batches, scratch);
}

const std::vector<Vertex>& Vertices() {
    return S().verts;
}
const std::vector<Batch>& Batches() {
    return S().batches;
}

Texture* GetTexture(TextureId id) {
    auto& list = S().textures;
    if (id == 0 || id > list.size() || !list[id - 1].live) return nullptr;
    return &list[id - 1];
}

std::vector<Texture>& AllTextures() {
    // Dead slots are included, and an entry's position gives its id, so callers must not erase or
    // reorder entries.
    return S().textures;
}

}  // namespace batch

}  // namespace rt::draw2d
