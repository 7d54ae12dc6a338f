// Draws the game's icon (the shapes of pogward.svg) into a PNG of the size asked for, so the
// install carries the standard hicolor sizes without an SVG converter at build time.
// Usage: pogward_icon SIZE FILE
// stb's own code is not held to our warning flags.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Straight colour, not premultiplied, with channels from 0 to 1. Over and main therefore multiply
// by a themselves before they blend or add.
struct Rgba {
    float r, g, b, a;
};

// Takes v as 0xRRGGBB. For example 0xff8a3d gives r 1.0, g 138/255 = 0.54 and b 61/255 = 0.24.
Rgba Hex(unsigned v, float a = 1.0f) {
    return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f,
            float(v & 255) / 255.0f, a};
}

bool InRoundedSquare(float x, float y) {
    const float r = 96, lo = r, hi = 512 - r;
    // (cx, cy) is the point nearest to (x, y) in the inner square from 96 to 416, so only the
    // corners are cut round. At (10, 10) the squared distance to (96, 96) is 14792, more than 96 *
    // 96 = 9216, so it lies outside; (10, 256) gives 7396 and lies inside.
    const float cx = x < lo ? lo : (x > hi ? hi : x), cy = y < lo ? lo : (y > hi ? hi : y);
    return x >= 0 && y >= 0 && x <= 512 && y <= 512 &&
           (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

void Over(Rgba& dst, const Rgba& src) {
    const float a = src.a + dst.a * (1 - src.a);
    // With both colours fully transparent there is nothing to blend, and the divisions below would
    // be by zero.
    if (a <= 0) return;
    dst.r = (src.r * src.a + dst.r * dst.a * (1 - src.a)) / a;
    dst.g = (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a;
    dst.b = (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a;
    dst.a = a;
}

// One sample of the picture at (x, y) in the 512-unit box.
Rgba Sample(float x, float y) {
    Rgba c{0, 0, 0, 0};
    if (!InRoundedSquare(x, y)) return c;
    const Rgba top = Hex(0x2f7fd8), bottom = Hex(0x9be3ff);
    const float t = y / 512.0f;
    c = {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
         top.b + (bottom.b - top.b) * t, 1};
    // Later shapes cover earlier ones, so the order matters: this darker ellipse sits 18 units
    // below the next one and shows only as a rim under it.
    if (InEllipse(x, y, 256, 410, 168, 52)) Over(c, Hex(0xc2561c));
    if (InEllipse(x, y, 256, 392, 168, 52)) Over(c, Hex(0xff8a3d));
    if (InEllipse(x, y, 256, 392, 60, 17)) Over(c, Hex(0x000000, 0.25f));
    if (InEllipse(x, y, 256, 216, 96, 96)) Over(c, Hex(0xffd23f));
    if (InEllipse(x, y, 222, 182, 30, 30)) Over(c, Hex(0xffffff, 0.6f));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count or a SIZE that is no number becomes 0 and ends in the usage message.
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 8 || size > 2048) {
        std::fprintf(stderr, "usage: pogward_icon SIZE FILE (SIZE from 8 to 2048)\n");
        return 2;
    }
    constexpr int kSub = 4;  // 4 x 4 samples a pixel: smooth edges at 16 px too
    std::vector<unsigned char> px(size_t(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int pxi = 0; pxi < size; ++pxi) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples sit at the centres of the sub-cells: at size 16, the first is (0 +
                    // 0.125) * 32 = 4 units in.
                    const float x = (pxi + (sx + 0.5f) / kSub) * 512.0f / size;
                    const float y = (py + (sy + 0.5f) / kSub) * 512.0f / size;
                    const Rgba s = Sample(x, y);
                    // Colours are summed by alpha and later divided by the alpha sum, so empty
                    // samples outside the square do not darken its edge. With 8 of 16 samples
                    // opaque white, the pixel stays 255 white with alpha 128.
                    r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
                }
            unsigned char* o = &px[(size_t(py) * size + pxi) * 4];
            const float n = kSub * kSub;
            o[0] = a > 0 ? (unsigned char)std::lround(255 * r / a) : 0;
            o[1] = a > 0 ? (unsigned char)std::lround(255 * g / a) : 0;
            o[2] = a > 0 ? (unsigned char)std::lround(255 * b / a) : 0;
            o[3] = (unsigned char)std::lround(255 * a / n);
        }
    if (!stbi_write_png(argv[2], size, size, 4, px.data(), size * 4)) {
        std::fprintf(stderr, "pogward_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
