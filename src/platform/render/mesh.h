#pragma once
// Triangle meshes built in code. Vertices carry a colour that multiplies the material's, so
// one mesh can hold a two-tone shape (a tree's trunk and crown) and still take one draw.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace rt {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = Color::White();
};

class Mesh {
  public:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // triangles, counter-clockwise seen from outside

    size_t triangleCount() const {
        Build();
        return indices.size() / 3;
    }
    // Geometry can wait for first use: the steps run in order when the mesh is first drawn,
    // measured or appended elsewhere, so a run that draws nothing never builds it.
    void Defer(std::function<void(Mesh&)> step);
    // Runs the deferred steps; call before reading or editing vertices and indices directly.
    void Build() const;
    bool HasGeometry() const { return !pending_.empty() || !indices.empty(); }
    // Call after editing vertices or indices so the renderer uploads them again.
    void MarkChanged() { ++version_; }
    uint32_t version() const { return version_; }
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // Appends another mesh moved, scaled and tinted (for composite shapes).
    void Append(const Mesh& other, Vec3 offset, Vec3 scale = Vec3::One(),
                Color tint = Color::White());
    // The same with a full placement (scale, then rotation, then offset).
    void Append(const Mesh& other, const Mat4& placement, Color tint = Color::White());
    void SetColor(Color c);

    // GPU side, owned by the renderer's backend.
    struct Gpu {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint32_t version = ~0u;
        uint32_t context = 0;  // the backend the buffers belong to (0: none)
    };
    mutable Gpu gpu;
    ~Mesh();

  private:
    uint32_t version_ = 0;
    mutable std::vector<std::function<void(Mesh&)>> pending_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace rt
