/*
 * Keeps enabled sprites in their registry and builds the shape textures, each on first request, as
 * white pixels with the shape held in alpha.
 */
#include "platform/render/sprite_renderer.h"

#include <array>
#include <vector>

#include "platform/render/registry.h"

namespace rt {

void SpriteRenderer::OnEnable() {
    Registry<SpriteRenderer>::Add(this);
}
void SpriteRenderer::OnDisable() {
    Registry<SpriteRenderer>::Remove(this);
}
draw2d::TextureId ShapeTexture(SpriteShape s) {
    static std::array<draw2d::TextureId, 4> made{};
    auto& id = made[size_t(s)];
    // Rect needs no texture; 0 also marks a shape not built yet.
    if (s == SpriteShape::Rect) return 0;
    if (id) return id;
    constexpr int n = 64;
    std::vector<uint8_t> px(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = 0;
            // One pixel's width in the -1..1 range, so hard edges ramp over a single pixel.
            const float aa = 2.0f / n;
            if (s == SpriteShape::Circle) a = mathf::Clamp01((1 - r) / aa);
            if (s == SpriteShape::SoftCircle) a = mathf::Clamp01(1 - r) * mathf::Clamp01(1 - r);
            // A band 0.2 either side of radius 0.78, so from 0.58 to 0.98.
            if (s == SpriteShape::Ring) a = mathf::Clamp01((0.2f - std::fabs(r - 0.78f)) / aa);
            px[size_t(y * n + x) * 4 + 3] = uint8_t(a * 255);
        }
    id = draw2d::CreateTexture(n, n, px.data());
    return id;
}

}  // namespace rt
