#pragma once
// Square tiles of shared render targets, handed out and taken back by size: a page of
// previews draws into one or two atlas textures, so the renderer switches framebuffers once
// per atlas rather than once per preview (a software rasteriser flushes at every switch).
// Only bookkeeping: the GL texture and its framebuffer are made by the backend the first
// time it draws into one, so headless runs create no GL objects.
#include "platform/render/draw2d.h"

namespace rt::RenderTargetPool {

inline constexpr int kAtlasSide = 1024;

struct Tile {
    draw2d::TextureId texture = 0;
    int x = 0, y = 0, side = 0;  // pixels, rows from the top
    draw2d::Rect uv() const;
    explicit operator bool() const { return texture != 0; }
};

// A free tile of this side (at most kAtlasSide), on an atlas with room or a new one.
Tile Acquire(int side);
void Release(const Tile& t);
int AtlasCount();
// Forgets every atlas (a world's teardown).
void Clear();

}  // namespace rt::RenderTargetPool
