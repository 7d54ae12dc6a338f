#pragma once
// Square textures that something renders into, handed out and taken back by size so that a
// page of previews reuses the same few targets. Only bookkeeping: the GL texture and its
// framebuffer are made by the backend the first time it draws into one, so headless runs
// create no GL objects.
#include "platform/render/draw2d.h"

namespace rt::RenderTargetPool {

// A free target of this side in pixels, or a new one.
draw2d::TextureId Acquire(int side);
void Release(draw2d::TextureId id);
// Targets made so far (free and in use).
int Count();
// Forgets every target (a world's teardown).
void Clear();

}  // namespace rt::RenderTargetPool
