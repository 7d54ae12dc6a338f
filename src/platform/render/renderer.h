#pragma once
// The Renderer system: each frame (FramePhase::Render) it draws what the enabled cameras
// see (meshes, sprites, particles, world texts), then the interface layer through draw2d.
// Only made when there is a GL context; headless runs have none.
#include <string>
#include <vector>

#include "platform/render/gl_backend.h"
#include "platform/runtime/world.h"

namespace rt {

class Camera;
struct PreviewView;

class Renderer : public System {
  public:
    // Registers with the world; needs a current GL context (see Window). Check ok().
    explicit Renderer(World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ok() const { return backend_.ok(); }
    void Tick(FramePhase phase) override;
    // Draws one frame now, into the current framebuffer.
    void RenderFrame();

    // The list of previews to draw each frame (kept by the interface layer).
    void SetPreviews(const std::vector<PreviewView*>* list) { previews_ = list; }
    // Writes a PNG of the next rendered frame (after the interface).
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool screenshotPending() const { return !screenshotPath_.empty(); }
    // Why the last screenshot was not written; "" when it was.
    const std::string& screenshotError() const { return screenshotError_; }
    // The frame just drawn, rows top to bottom, alpha 255.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    double lastRenderMs() const { return lastMs_; }
    int drawCalls() const { return drawCalls_; }

  private:
    struct Item {
        float depth;
        int queue;
        uint8_t kind;  // 0 mesh, 1 sprite, 2 particles, 3 text
        void* ptr;
    };
    void DrawPreviews(int width, int height);
    void DrawCamera(const Camera& cam, bool first);
    void DrawItem(const Item& it, const Camera& cam);
    void DrawSprite(const class SpriteRenderer& s, const Camera& cam);
    void DrawParticles(const class ParticleSystem& p, const Camera& cam);
    void DrawText(const class TextMesh& t, const Camera& cam);

    World& world_;
    // The interface's model previews, drawn into their targets before the cameras.
    const std::vector<struct PreviewView*>* previews_ = nullptr;
    gl::Backend backend_;
    std::vector<Camera*> cameras_;
    std::vector<Item> items_, opaque_;
    std::vector<gl::Backend::Instance> instances_;
    std::vector<gl::QuadVertex> quads_;
    std::string screenshotPath_;
    std::string screenshotError_;
    double lastMs_ = 0;
    int drawCalls_ = 0;
};

// Writes RGBA rows (top to bottom) as a PNG; false with a log line on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error = nullptr);

}  // namespace rt
