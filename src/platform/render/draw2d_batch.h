#pragma once
// What draw2d records during a frame, for the GL backend to upload and draw.
#include <cstdint>
#include <vector>

#include "platform/render/draw2d.h"

namespace rt::draw2d::batch {

enum Mode : uint8_t { kTextured = 0, kRoundBox = 1, kText = 2, kEllipse = 3 };

struct Vertex {
    float x, y;    // window pixels
    float u, v;    // texture
    float lx, ly;  // position in the shape's own frame, from its centre
    float hw, hh;  // shape half size
    float radius, stroke;
    float mode, edge;  // edge: SDF threshold for text
    float fill[4];     // method, amount, origin, clockwise
    uint8_t rgba[4];
};

enum class TexKind : uint8_t { White, Atlas, Image };

struct Batch {
    uint32_t firstQuad = 0, quadCount = 0;
    TexKind kind = TexKind::White;
    TextureId image = 0;
    uint8_t program = 0;  // 0 textured, 1 shape, 2 text; +3 with a fill amount
    bool clip = false;
    int clipRect[4] = {0, 0, 0, 0};  // x, y, w, h in window pixels
};

struct Texture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    bool live = false;
    uint32_t gl = 0;
    uint32_t uploadedVersion = 0;
    uint32_t version = 1;
    bool renderTarget = false;  // drawn into by the backend, no pixels on the CPU
    uint32_t fbo = 0;
};

// Opens and closes recording (called by the renderer around the interface hook).
void BeginFrame(int width, int height);
void EndFrame();
void RunInterfaceHook();
const std::vector<Vertex>& Vertices();  // four per quad
const std::vector<Batch>& Batches();
Texture* GetTexture(TextureId id);
// Every live texture (the backend forgets GL names when its context goes).
std::vector<Texture>& AllTextures();

}  // namespace rt::draw2d::batch
