#pragma once
// Font faces and the glyph atlas behind draw2d and TextMesh. Metrics need no GL context;
// glyphs are rendered into a signed-distance atlas on first use, so one atlas serves every
// size (small labels and big titles alike) and outlines come for free.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/draw2d.h"

namespace rt::fonts {

using draw2d::Font;

// Glyph sizes in em units (multiply by the em size in pixels), y up from the baseline.
struct Glyph {
    int face = -1;  // face the glyph came from (a fallback face when the asked one lacks it)
    int index = 0;  // glyph index in that face
    float advance = 0;
    bool baked = false;  // rendered into the atlas (false: not yet, or empty like a space)
    bool empty = true;
    float qx0 = 0, qy0 = 0, qx1 = 0, qy1 = 0;  // quad around the glyph, padding included
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;      // its atlas rectangle, v down
};

// Metrics of one code point in a face, with fallback to other faces; null when no face has
// it (the caller may then draw '?').
const Glyph* Find(Font f, uint32_t cp);
// Same, rendered into the atlas.
const Glyph* Bake(Font f, uint32_t cp);
float Kerning(const Glyph* a, const Glyph* b);  // em units, 0 across faces
float AscentEm(Font f);
float DescentEm(Font f);
float LineGapEm(Font f);
const std::string& Path(Font f);

// Signed-distance atlas (one channel). The edge is at 0.5; kDistPerEm says how far the
// stored values reach outside a glyph, in em units, for outlines.
constexpr int kAtlasSize = 2048;
constexpr float kBakeEm = 48;           // em size in atlas pixels
constexpr int kPadding = 6;             // atlas pixels around each glyph
constexpr float kOnEdge = 128;          // stored value at the edge
float EdgeForOutline(float outlineEm);  // the SDF threshold for an outline this wide
const uint8_t* AtlasPixels();
// Rows [dirtyBegin, dirtyEnd) changed since the last ClearDirty; dirtyEnd == 0 when none.
void DirtyRows(int& begin, int& end);
void ClearDirty();
uint32_t AtlasVersion();  // bumps when the atlas is reset

// Points a face at another file (tests; "" restores the search). Drops cached glyphs.
void OverridePath(Font f, std::string path);

// UTF-8 decoding: the code point at s[i], advancing i; bad bytes read as U+FFFD.
uint32_t DecodeUtf8(std::string_view s, size_t& i);

}  // namespace rt::fonts
