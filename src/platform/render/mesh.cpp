/*
 * Runs a mesh's deferred building steps and offers measuring, merging and recolouring on top of
 * them. These operations call Build first, so they work on finished geometry, and the ones that
 * edit raise the version so that the renderer uploads again.
 */
#include "platform/render/mesh.h"

#include "platform/render/gl_backend.h"

namespace rt {

Mesh::~Mesh() {
    gl::ReleaseMesh(gpu);
}

void Mesh::Defer(std::function<void(Mesh&)> step) {
    pending_.push_back(std::move(step));
}

void Mesh::Build() const {
    if (pending_.empty()) return;
    // The list is emptied before the steps run, because a step may call Append or SetColor, which
    // call Build again; that inner call then finds nothing pending and returns.
    auto steps = std::move(pending_);
    pending_.clear();
    // Meshes are only ever made mutable (shared_ptr<Mesh>); building is not a visible change.
    auto& self = const_cast<Mesh&>(*this);
    for (auto& step : steps) step(self);
    self.MarkChanged();
}

Vec3 Mesh::boundsMin() const {
    Build();
    // An empty mesh reports the default vector for both bounds.
    if (vertices.empty()) return {};
    Vec3 m = vertices[0].position;
    for (auto& v : vertices)
        m = {std::min(m.x, v.position.x), std::min(m.y, v.position.y), std::min(m.z, v.position.z)};
    return m;
}

Vec3 Mesh::boundsMax() const {
    Build();
    if (vertices.empty()) return {};
    Vec3 m = vertices[0].position;
    for (auto& v : vertices)
        m = {std::max(m.x, v.position.x), std::max(m.y, v.position.y), std::max(m.z, v.position.z)};
    return m;
}

void Mesh::Append(const Mesh& other, Vec3 offset, Vec3 scale, Color tint) {
    Build();
    other.Build();
    // Taken after Build, so it counts the deferred vertices too. With 24 vertices here, the other
    // mesh's index 3 becomes 27; indices are 16-bit, so the merged mesh must stay within 65536
    // vertices.
    const size_t base = vertices.size();
    for (MeshVertex v : other.vertices) {
        v.position = Scale(v.position, scale) + offset;
        // Normals of a non-uniformly scaled shape scale by the inverse.
        v.normal =
            Vec3{v.normal.x / scale.x, v.normal.y / scale.y, v.normal.z / scale.z}.Normalized();
        v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        vertices.push_back(v);
    }
    for (uint16_t i : other.indices) indices.push_back(uint16_t(base + i));
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& placement, Color tint) {
    Build();
    other.Build();
    const size_t base = vertices.size();
    const Mat4 normals = placement.Inverse();  // its transpose carries the normals
    for (MeshVertex v : other.vertices) {
        v.position = placement.MultiplyPoint(v.position);
        const Vec3 n = v.normal;
        v.normal = Vec3{normals.at(0, 0) * n.x + normals.at(1, 0) * n.y + normals.at(2, 0) * n.z,
                        normals.at(0, 1) * n.x + normals.at(1, 1) * n.y + normals.at(2, 1) * n.z,
                        normals.at(0, 2) * n.x + normals.at(1, 2) * n.y + normals.at(2, 2) * n.z}
                       .Normalized();
        v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        vertices.push_back(v);
    }
    for (uint16_t i : other.indices) indices.push_back(uint16_t(base + i));
    MarkChanged();
}

void Mesh::SetColor(Color c) {
    // Without this, steps still pending would later add vertices that missed the new colour.
    Build();
    for (auto& v : vertices) v.color = c;
    MarkChanged();
}

}  // namespace rt
