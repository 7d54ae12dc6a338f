/*
 * Checks the generated meshes: their triangles, normals, winding and size, and the way their
 * building is put off. One parameterised test runs over a table of shapes, each made by a small
 * function when its case starts. Shapes come back unbuilt, so a test has to call Build(), or
 * something that builds on its own such as triangleCount(), before it reads vertices or indices.
 */
#include "platform/render/mesh_shapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace rt {
namespace {

struct ShapeCase {
    const char* name;
    std::function<MeshPtr()> make;
    size_t triangles;  // 0: not checked
    // GoogleTest finds this by argument lookup and prints the name of a failing case instead of
    // its raw bytes.
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class MeshShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every generator must give valid indices, unit normals and outward faces (the renderer
// culls by winding, so an inward face would vanish on screen).
TEST_P(MeshShapes, ValidIndicesUnitNormalsOutwardFaces) {
    MeshPtr m = GetParam().make();
    ASSERT_TRUE(m);
    // Without this the vertex and index arrays would still be empty.
    m->Build();
    ASSERT_FALSE(m->indices.empty());
    ASSERT_EQ(m->indices.size() % 3, 0u);
    if (GetParam().triangles) {
        EXPECT_EQ(m->triangleCount(), GetParam().triangles);
    }
    for (auto i : m->indices) {
        // A fatal check, because the loop below uses these indices to reach into vertices.
        ASSERT_LT(i, m->vertices.size());
    }
    for (auto& v : m->vertices) EXPECT_NEAR(v.normal.Length(), 1, 1e-4f);
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        const auto& a = m->vertices[m->indices[t]];
        const auto& b = m->vertices[m->indices[t + 1]];
        const auto& c = m->vertices[m->indices[t + 2]];
        // The cross product of two edges points to the side the winding faces, and its length is
        // twice the triangle's area.
        Vec3 face = Cross(b.position - a.position, c.position - a.position);
        // A triangle with almost no area has no dependable direction, so it is passed over.
        if (face.Length() < 1e-7f) continue;
        // The sum needs no scaling, since only the sign of the dot product matters.
        Vec3 n = a.normal + b.normal + c.normal;
        EXPECT_GT(Dot(face, n), 0) << GetParam().name << " triangle " << t / 3;
    }
}

// Triangle counts follow from the parameters. A sphere of 6 bands and 8 sectors has two triangles
// per cell, but one per cell in the two bands at the poles: 8 * (6 * 2 - 2) = 80.
const ShapeCase kShapes[] = {
    {"Disc", [] { return shapes::Disc(0.5f, 0.1f, 16); }, 16 * 2 + 16 * 2},
    {"Cylinder", [] { return shapes::Cylinder(1, 2, 8); }, 8 * 4},
    {"Sphere", [] { return shapes::Sphere(1, 6, 8); }, 8 * (6 * 2 - 2)},
    {"Cone", [] { return shapes::Cone(1, 2, 10); }, 20},
    {"Octahedron", [] { return shapes::Octahedron(1); }, 8},
    {"Box",
     [] {
         return shapes::Box({1, 2, 3});
     },
     12},
    {"Quad", [] { return shapes::Quad(2, 2); }, 2},
    {"Ring", [] { return shapes::Ring(0.4f, 0.5f, 12); }, 48},
    {"Flag", [] { return shapes::Flag(); }, 0},
    {"Tree", [] { return shapes::Tree(); }, 0},
    {"Rock", [] { return shapes::Rock(1, 3); }, 32},
    {"Cloud", [] { return shapes::Cloud(1, 3); }, 128},
};

INSTANTIATE_TEST_SUITE_P(All, MeshShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshShapesSize, BoundsFollowTheParameters) {
    MeshPtr d = shapes::Disc(2, 0.5f, 32);
    EXPECT_NEAR(d->boundsMax().x, 2, 1e-4f);
    EXPECT_NEAR(d->boundsMax().y - d->boundsMin().y, 0.5f, 1e-4f);
    MeshPtr c = shapes::Cone(1, 3);
    // The cone stands on y = 0 with its tip at the full height, so it isn't centred on the origin.
    EXPECT_NEAR(c->boundsMin().y, 0, 1e-5f);
    EXPECT_NEAR(c->boundsMax().y, 3, 1e-5f);
    MeshPtr s = shapes::Sphere(0.5f);
    EXPECT_NEAR(s->boundsMax().y, 0.5f, 1e-4f);
}

// Shapes wait for first use; steps deferred on a mesh run in order and once, and appending
// a waiting shape builds it first.
TEST(MeshShapesDeferred, BuiltOnFirstUseInOrderAndOnce) {
    MeshPtr ring = shapes::Ring(0.4f, 0.5f, 12);
    EXPECT_TRUE(ring->vertices.empty());
    // A waiting shape reports geometry although its arrays are empty, so empty vertices don't mean
    // an empty mesh.
    EXPECT_TRUE(ring->HasGeometry());
    EXPECT_EQ(ring->name, "Ring");

    Mesh whole;
    int runs = 0;
    whole.Defer([&](Mesh& m) {
        ++runs;
        m.Append(*ring, Vec3{1, 0, 0});
    });
    whole.Defer([&](Mesh& m) {
        ++runs;
        m.SetColor(Color{0, 1, 0, 1});
    });
    EXPECT_EQ(runs, 0);
    // Asking for the count runs both waiting steps; the Build() after it finds none left, so runs
    // stays at 2.
    EXPECT_EQ(whole.triangleCount(), 48u);
    whole.Build();
    EXPECT_EQ(runs, 2);
    // The ring's outer radius is 0.5 and it was moved by 1, so its left edge lies at 1 - 0.5.
    EXPECT_NEAR(whole.boundsMin().x, 0.5f, 1e-4f);
    // The colouring step comes second and so reaches the appended vertices; run first, it would
    // have coloured an empty mesh.
    for (const MeshVertex& v : whole.vertices) EXPECT_EQ(v.color.r, 0);
    EXPECT_EQ(ring->triangleCount(), 48u);  // the source was built by the append
}

}  // namespace
}  // namespace rt
