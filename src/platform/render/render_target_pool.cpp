#include "platform/render/render_target_pool.h"

#include <vector>

#include "platform/render/draw2d_batch.h"

namespace rt::RenderTargetPool {

namespace {
struct Entry {
    draw2d::TextureId id;
    int side;
    bool used;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> e = [] {
        std::vector<Entry> v;
        v.reserve(64);
        return v;
    }();
    return e;
}
}  // namespace

draw2d::TextureId Acquire(int side) {
    for (Entry& e : Entries())
        if (!e.used && e.side == side && draw2d::batch::GetTexture(e.id)) {
            e.used = true;
            return e.id;
        }
    const draw2d::TextureId id = draw2d::CreateRenderTarget(side, side);
    if (id) Entries().push_back({id, side, true});
    return id;
}

void Release(draw2d::TextureId id) {
    for (Entry& e : Entries())
        if (e.id == id) e.used = false;
}

int Count() {
    return int(Entries().size());
}

void Clear() {
    for (Entry& e : Entries()) draw2d::DestroyTexture(e.id);
    Entries().clear();
}

}  // namespace rt::RenderTargetPool
