/*
 * Opens font faces when first needed, resolves code points to glyphs with fallback, and packs
 * signed-distance pictures of them into one atlas in main memory. Find caches metrics; Bake builds
 * on it by adding the picture, its quad and its atlas rectangle, and notes the rows it touched. An
 * uploader reads the pixels and dirty rows, then calls ClearDirty. The state is one shared Library
 * with no lock, so calls from several threads must not overlap.
 */
#include "platform/render/font.h"

#ifndef POGWARD_NO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <stb_truetype.h>
#include <strings.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/services/log.h"

namespace rt::fonts {

namespace {

// The enum value of a Font indexes kSpecs, kFallbacks and Library::faces, so a new face needs a
// row in both tables at the matching position.
constexpr int kFaces = int(Font::Count);

struct FaceSpec {
    const char* label;
    const char* knownPath;
    const char* fcPattern;
    const char* fcFamily;
};

// Debian's packages put the faces here; fontconfig finds them elsewhere.
const FaceSpec kSpecs[kFaces] = {
    {"display", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "Comfortaa:bold",
     "Comfortaa"},
    {"text", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", "DejaVu Sans"},
    {"bold text", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:bold",
     "DejaVu Sans"},
    {"icon", "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf", "FontAwesome",
     "FontAwesome"},
};

// Which faces stand in for a missing one, in order.
const int kFallbacks[kFaces][3] = {
    {int(Font::TextBold), int(Font::Text), -1},
    {int(Font::TextBold), int(Font::Display), -1},
    {int(Font::Text), int(Font::Display), -1},
    {int(Font::Text), -1, -1},
};

// info holds a pointer into data, as stb_truetype does not copy the font, so the bytes must stay
// put while ok is true.
struct Face {
    bool tried = false;
    bool ok = false;
    std::string path;
    std::string overridePath;
    bool overridden = false;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 0;  // font units to em
    float ascent = 0, descent = 0, lineGap = 0;
};

struct Library {
    std::array<Face, kFaces> faces;
    // The key keeps the asked face, so a character that two faces borrow from a third is stored
    // and baked twice. Entries of an unordered_map keep their address when it grows, so pointers
    // from Find and Bake last until OverridePath clears it.
    std::unordered_map<uint64_t, Glyph> glyphs;  // (asked face, code point)
    std::vector<uint8_t> atlas;
    int penX = 0, penY = 0, rowH = 0;
    int dirtyBegin = kAtlasSize, dirtyEnd = 0;
    uint32_t version = 1;
    bool fullLogged = false;
};

Library& Lib() {
    static Library lib;
    return lib;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !out.empty();
}

// The web build has no fontconfig: its data file holds the faces at their Debian paths.
std::string FindWithFontconfig(const FaceSpec& spec) {
    std::string result;
#ifndef POGWARD_NO_FONTCONFIG
    if (!FcInit()) return result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(spec.fcPattern));
    if (!pat) return result;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // fontconfig always answers; only take the answer when it is the family we asked for.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            strcasecmp(reinterpret_cast<const char*>(family), spec.fcFamily) == 0)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
#endif
    return result;
}

// Metrics are scaled by one over the font's units per em: an ascent of 1536 in a 2048-unit font
// becomes 0.75. An empty, unreadable or unparsable file gives false.
bool LoadFace(Face& face, const std::string& path) {
    if (path.empty() || !ReadFile(path, face.data)) return false;
    int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face.info, face.data.data(), offset)) return false;
    int asc, desc, gap;
    stbtt_GetFontVMetrics(&face.info, &asc, &desc, &gap);
    face.emScale = stbtt_ScaleForMappingEmToPixels(&face.info, 1.0f);
    face.ascent = float(asc) * face.emScale;
    face.descent = float(desc) * face.emScale;
    face.lineGap = float(gap) * face.emScale;
    face.path = path;
    return true;
}

Face* Open(int i) {
    Face& face = Lib().faces[size_t(i)];
    if (!face.tried) {
        // Set before loading, so a face that cannot be found costs one search and one warning
        // rather than one per glyph.
        face.tried = true;
        const FaceSpec& spec = kSpecs[i];
        if (face.overridden) {
            face.ok = LoadFace(face, face.overridePath);
        } else {
            face.ok = LoadFace(face, spec.knownPath) || LoadFace(face, FindWithFontconfig(spec));
        }
        if (!face.ok) {
            face.data.clear();
            log::Warning(std::string("font: no ") + spec.label + " face found (" +
                         (face.overridden ? face.overridePath : std::string(spec.knownPath)) +
                         "); using another face");
        }
    }
    return face.ok ? &face : nullptr;
}

// The face that metrics of f come from: f itself or its first loadable fallback.
Face* Metrics(Font f, int* which = nullptr) {
    int i = int(f);
    if (Face* face = Open(i)) {
        if (which) *which = i;
        return face;
    }
    for (int fb : kFallbacks[i])
        if (fb >= 0)
            if (Face* face = Open(fb)) {
                if (which) *which = fb;
                return face;
            }
    return nullptr;
}

// Fills the atlas in shelves, left to right and then down, with one free pixel between glyphs so
// linear filtering does not mix neighbours. With penX at 2000 a 60-wide glyph would end at 2060,
// past 2048, so a new shelf starts rowH + 1 lower. Older shelves are not revisited.
bool Place(Library& lib, int w, int h, int& x, int& y) {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (lib.penX + w > kAtlasSize) {
        lib.penX = 0;
        lib.penY += lib.rowH + 1;
        lib.rowH = 0;
    }
    if (lib.penY + h > kAtlasSize) return false;
    x = lib.penX;
    y = lib.penY;
    lib.penX += w + 1;
    lib.rowH = std::max(lib.rowH, h);
    return true;
}

}  // namespace

// The caller must make sure that i < s.size(). i moves at least one byte, so a loop over bad text
// still ends; a byte that fails as a continuation is left unread and starts the next code point.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto c0 = static_cast<unsigned char>(s[i++]);
    if (c0 < 0x80) return c0;
    int extra = c0 >= 0xf0 ? 3 : c0 >= 0xe0 ? 2 : c0 >= 0xc0 ? 1 : -1;
    if (extra < 0 || c0 >= 0xf8) return 0xfffd;
    // A longer sequence leaves fewer payload bits in the lead byte. For C3 A9, extra is 1, the
    // mask 0x1f gives 3, and the loop yields 3 * 64 + 0x29 = 0xE9.
    uint32_t cp = c0 & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xfffd;
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xc0) != 0x80) return 0xfffd;
        cp = (cp << 6) | (c & 0x3f);
        ++i;
    }
    return cp > 0x10ffff ? 0xfffd : cp;
}

// Misses are cached too, with face -1, so a character that no face has is searched for just once
// per asked face.
const Glyph* Find(Font f, uint32_t cp) {
    Library& lib = Lib();
    const uint64_t key = (uint64_t(f) << 32) | cp;
    auto it = lib.glyphs.find(key);
    if (it != lib.glyphs.end()) return it->second.face >= 0 ? &it->second : nullptr;
    Glyph g;
    int order[4] = {int(f), kFallbacks[int(f)][0], kFallbacks[int(f)][1], kFallbacks[int(f)][2]};
    for (int fi : order) {
        if (fi < 0) continue;
        Face* face = Open(fi);
        if (!face) continue;
        int index = stbtt_FindGlyphIndex(&face->info, int(cp));
        // Index 0 is the font's missing-glyph box, so the search goes on to the next face; a space
        // is let through so that it still gets an advance.
        if (index == 0 && cp != ' ') continue;
        int adv, lsb;
        stbtt_GetGlyphHMetrics(&face->info, index, &adv, &lsb);
        g.face = fi;
        g.index = index;
        g.advance = float(adv) * face->emScale;
        g.empty = stbtt_IsGlyphEmpty(&face->info, index) != 0;
        break;
    }
    auto& stored = lib.glyphs[key] = g;
    return stored.face >= 0 ? &stored : nullptr;
}

// Either flag, baked or empty, ends the work early, so a glyph is not rendered twice. The result
// may be an empty glyph, which has an advance but no quad to draw.
const Glyph* Bake(Font f, uint32_t cp) {
    const Glyph* found = Find(f, cp);
    if (!found || found->baked || found->empty) return found;
    Library& lib = Lib();
    Glyph& g = lib.glyphs[(uint64_t(f) << 32) | cp];
    Face* face = Open(g.face);
    int w = 0, h = 0, xo = 0, yo = 0;
    const float scale = face->emScale * kBakeEm;
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&face->info, scale, g.index, kPadding, (unsigned char)kOnEdge,
                          kOnEdge / kPadding, &w, &h, &xo, &yo);
    if (!sdf) {
        g.empty = true;
        return &g;
    }
    if (lib.atlas.empty()) lib.atlas.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    int x, y;
    // A glyph that finds no room is marked empty, which keeps its advance for layout and stops
    // later calls from rendering it again.
    if (!Place(lib, w, h, x, y)) {
        if (!lib.fullLogged) log::Warning("font: glyph atlas is full; some glyphs are not drawn");
        lib.fullLogged = true;
        stbtt_FreeSDF(sdf, nullptr);
        g.empty = true;
        return &g;
    }
    for (int r = 0; r < h; ++r)
        std::copy(sdf + r * w, sdf + (r + 1) * w,
                  lib.atlas.begin() + (size_t(y + r) * kAtlasSize + x));
    stbtt_FreeSDF(sdf, nullptr);
    lib.dirtyBegin = std::min(lib.dirtyBegin, y);
    lib.dirtyEnd = std::max(lib.dirtyEnd, y + h);
    // stb's offsets run down from the baseline while the quad runs up, hence the sign change. With
    // yo = -40 and h = 52 at 48 pixels per em, qy1 is 0.833 and qy0 is -0.25.
    g.qx0 = float(xo) / kBakeEm;
    g.qy1 = float(-yo) / kBakeEm;
    g.qx1 = g.qx0 + float(w) / kBakeEm;
    g.qy0 = g.qy1 - float(h) / kBakeEm;
    g.u0 = float(x) / kAtlasSize;
    g.v0 = float(y) / kAtlasSize;
    g.u1 = float(x + w) / kAtlasSize;
    g.v1 = float(y + h) / kAtlasSize;
    g.baked = true;
    return &g;
}

float Kerning(const Glyph* a, const Glyph* b) {
    if (!a || !b || a->face != b->face || a->face < 0) return 0;
    Face& face = Lib().faces[size_t(a->face)];
    return float(stbtt_GetGlyphKernAdvance(&face.info, a->index, b->index)) * face.emScale;
}

float AscentEm(Font f) {
    Face* face = Metrics(f);
    return face ? face->ascent : 0;
}
float DescentEm(Font f) {
    Face* face = Metrics(f);
    return face ? face->descent : 0;
}
float LineGapEm(Font f) {
    Face* face = Metrics(f);
    return face ? face->lineGap : 0;
}

const std::string& Path(Font f) {
    static const std::string none;
    Face* face = Open(int(f));
    return face ? face->path : none;
}

float EdgeForOutline(float outlineEm) {
    // Stored value falls by kOnEdge/kPadding per atlas pixel outside the glyph.
    float px = outlineEm * kBakeEm;
    // 0.05 em is 2.4 atlas pixels, each worth 128 / 6 = 21.3, so the threshold is (128 - 51.2) /
    // 255 = 0.30.
    float v = (kOnEdge - px * (kOnEdge / kPadding)) / 255.0f;
    // The stored field runs out at kPadding pixels, and a threshold of zero would fill the whole
    // quad, so outlines stop growing at about 0.115 em.
    return std::max(v, 0.04f);
}

const uint8_t* AtlasPixels() {
    Library& lib = Lib();
    if (lib.atlas.empty()) lib.atlas.assign(size_t(kAtlasSize) * kAtlasSize, 0);
    return lib.atlas.data();
}

void DirtyRows(int& begin, int& end) {
    begin = Lib().dirtyBegin;
    end = Lib().dirtyEnd;
}

void ClearDirty() {
    Lib().dirtyBegin = kAtlasSize;
    Lib().dirtyEnd = 0;
}

uint32_t AtlasVersion() {
    return Lib().version;
}

void OverridePath(Font f, std::string path) {
    Library& lib = Lib();
    Face& face = lib.faces[size_t(f)];
    face = Face{};
    face.overridden = !path.empty();
    face.overridePath = std::move(path);
    // Glyphs may have come from this face through a fallback: start over.
    lib.glyphs.clear();
    lib.atlas.clear();
    lib.penX = lib.penY = lib.rowH = 0;
    lib.dirtyBegin = kAtlasSize;
    lib.dirtyEnd = 0;
    // The dirty range was just emptied, so the version is what tells the renderer to upload the
    // atlas afresh.
    ++lib.version;
}

}  // namespace rt::fonts
