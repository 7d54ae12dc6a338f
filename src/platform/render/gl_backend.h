#pragma once
// The GL ES 3.0 side of the renderer: shaders, buffers and textures. Needs a current
// context; everything above it (scene walking, sorting, layout) is plain C++.
#include <cstdint>
#include <vector>

#include "platform/math/quat.h"
#include "platform/render/draw2d.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rt::gl {

// Frees a mesh's buffers at the next frame if they belong to the running backend.
void ReleaseMesh(Mesh::Gpu& g);

// One vertex of a world-space quad (sprites, particles, world texts).
struct QuadVertex {
    float x, y, z;
    float u, v;
    uint8_t rgba[4];
    float mode, edge;  // 0 textured, 2 text (edge: SDF threshold)
};

enum class QuadTex : uint8_t { White, Atlas, Image };

struct SceneParams {
    Mat4 viewProj, view;
    Vec3 lightDir{0, -1, 0};
    Color lightColor = Color::Black();
    Color ambient = Color::White();
    bool fog = false;
    int fogMode = 0;
    float fogA = 0, fogB = 1;  // linear: start, end; exponential: density
    Color fogColor = Color::Black();
};

class Backend {
  public:
    Backend() = default;
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Compiles the shaders; false (with a log line) when GL is not usable.
    bool Init();
    bool ok() const { return ok_; }
    uint32_t id() const { return id_; }

    void BeginFrame(int width, int height);
    void Clear(bool color, Color c, bool depth);
    void SetScene(const SceneParams& p);
    // One mesh at many places: n instances sharing mat's state, each with its own colour.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };
    static void MakeInstance(const Mat4& model, Color c, Instance& out);
    void DrawMesh(const Mesh& m, const Instance* inst, size_t n, const Material& mat);
    // World quads: four vertices each, drawn with one state.
    void DrawQuads(const QuadVertex* v, size_t quadCount, QuadTex tex, draw2d::TextureId image,
                   BlendMode blend, bool fog);
    // The 2D batches recorded by draw2d since its BeginFrame.
    void Draw2d(int width, int height);
    // Draws into a square tile of a render target (draw2d::CreateRenderTarget) until the
    // next tile or EndTarget: the tile is cleared to transparent and drawn rows top to
    // bottom. False when the target cannot be drawn into.
    bool BeginTarget(draw2d::TextureId target, int x, int y, int side);
    void EndTarget(int width, int height);
    // Reads the frame: rows top to bottom, RGBA with alpha forced to 255.
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba);

  private:
    void Upload(const Mesh& m);
    uint32_t ImageTexture(draw2d::TextureId id);
    uint32_t AtlasTexture();
    void EnsureQuadIndices(size_t quads);
    void SetBlend(BlendMode b);
    void DropDeadTextures();

    bool ok_ = false;
    uint32_t id_ = 0;
    // Shader variants instead of branches: a software rasteriser pays for both sides of a
    // branch, so each kind of pixel gets a program of its own.
    static constexpr int kUiVariants = 6;  // {textured, shape, text} x {no fill, fill}
    uint32_t meshProg_[2] = {}, quadProg_[2] = {}, uiProg_[kUiVariants] = {};
    uint32_t instanceVbo_ = 0;
    size_t instanceBytes_ = 0;
    uint32_t quadVao_ = 0, quadVbo_ = 0, uiVao_ = 0, uiVbo_ = 0, quadIbo_ = 0;
    size_t quadVboBytes_ = 0, uiVboBytes_ = 0, quadIndexCount_ = 0;
    uint32_t whiteTex_ = 0, atlasTex_ = 0, atlasVersion_ = 0;
    SceneParams scene_;
    struct TargetDepth {
        int w, h;
        uint32_t rb;
    };
    std::vector<TargetDepth> targetDepth_;
    int screenFbo_ = 0;
    bool inTarget_ = false;
    uint32_t boundTarget_ = 0;
    struct MeshLoc {
        int viewProj, view, lightDir, lightColor, ambient, lit, fog, fogColor, tex;
    } ml_[2]{};
    struct QuadLoc {
        int viewProj, view, fog, fogColor, tex;
    } ql_[2]{};
    struct UiLoc {
        int screen, tex;
    } ul_[kUiVariants]{};
};

}  // namespace rt::gl
