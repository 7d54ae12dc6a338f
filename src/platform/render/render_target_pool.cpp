/*
 * Hands out square tiles from atlases that each hold a single tile size. Acquire takes the first
 * free slot of a matching atlas or makes a new atlas, and Release finds the slot again from the
 * tile's position.
 */
#include "platform/render/render_target_pool.h"

#include <algorithm>
#include <vector>

#include "platform/render/draw2d_batch.h"

namespace rt::RenderTargetPool {

namespace {
struct Atlas {
    draw2d::TextureId id;
    int side;                // tile side
    std::vector<bool> used;  // per tile, row by row
};
std::vector<Atlas>& Atlases() {
    static std::vector<Atlas> a = [] {
        std::vector<Atlas> v;
        v.reserve(16);
        return v;
    }();
    return a;
}
int PerRow(int side) {
    // Leftover pixels stay unused: side 300 gives 3 tiles per row.
    return std::max(1, kAtlasSide / side);
}
}  // namespace

draw2d::Rect Tile::uv() const {
    const float a = float(kAtlasSide);
    return {float(x) / a, float(y) / a, float(side) / a, float(side) / a};
}

Tile Acquire(int side) {
    // Callers must use the returned side, which may differ from the one requested.
    side = std::clamp(side, 16, kAtlasSide);
    const int n = PerRow(side);
    for (Atlas& at : Atlases()) {
        // An atlas whose texture no longer exists is passed over.
        if (at.side != side || !draw2d::batch::GetTexture(at.id)) continue;
        for (size_t i = 0; i < at.used.size(); ++i)
            if (!at.used[i]) {
                at.used[i] = true;
                // With side 256 there are 4 per row, so slot 6 lies at x = 512, y = 256.
                return {at.id, int(i) % n * side, int(i) / n * side, side};
            }
    }
    const draw2d::TextureId id = draw2d::CreateRenderTarget(kAtlasSide, kAtlasSide);
    if (!id) return {};
    Atlases().push_back({id, side, std::vector<bool>(size_t(n) * size_t(n), false)});
    Atlases().back().used[0] = true;
    return {id, 0, 0, side};
}

void Release(const Tile& t) {
    if (!t) return;
    const int n = PerRow(t.side);
    for (Atlas& at : Atlases())
        if (at.id == t.texture && at.side == t.side) {
            // Inverse of the slot layout in Acquire; the two must change together.
            const size_t i = size_t(t.y / t.side) * size_t(n) + size_t(t.x / t.side);
            if (i < at.used.size()) at.used[i] = false;
        }
}

int AtlasCount() {
    return int(Atlases().size());
}

void Clear() {
    for (Atlas& at : Atlases()) draw2d::DestroyTexture(at.id);
    Atlases().clear();
}

}  // namespace rt::RenderTargetPool
