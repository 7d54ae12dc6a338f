#pragma once
// Mesh generators. All shapes are centred on the origin unless told otherwise, with +Y up.
// Faceted shapes (octahedron, rock, cloud, tree crown) have flat normals on purpose: the
// low-poly look depends on it.
#include "platform/render/mesh.h"

namespace rt::shapes {

// Cylinder of the given radius and height centred on the origin; a disc is a flat one.
MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 32);
MeshPtr Disc(float radius = 0.5f, float thickness = 0.1f, int segments = 32);
MeshPtr Sphere(float radius = 0.5f, int rings = 12, int segments = 16);
// Base on y = 0, tip at y = height.
MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
MeshPtr Octahedron(float radius = 0.5f);
MeshPtr Box(Vec3 size = Vec3::One());
// Square in the XZ plane facing +Y.
MeshPtr Quad(float width = 1.0f, float depth = 1.0f);
// Flat annulus in the XZ plane facing +Y (and -Y), between the two radii.
MeshPtr Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);
// Pole from y = 0 to y = height with a rectangular cloth on its top, towards +X.
MeshPtr Flag(float height = 1.0f, float clothWidth = 0.5f, float clothHeight = 0.3f,
             Color pole = Color::Hex(0x666666), Color cloth = Color::White());
// Low-poly scenery, base on y = 0.
MeshPtr Tree(float height = 1.0f, Color trunk = Color::Hex(0x7a5230),
             Color crown = Color::Hex(0x3c9a4a));
MeshPtr Rock(float size = 1.0f, unsigned seed = 1);
MeshPtr Cloud(float size = 1.0f, unsigned seed = 1);
// Faceted truncated cone, base on y = 0: towers, chimneys, pots, tree trunks.
MeshPtr Frustum(float bottomRadius = 0.5f, float topRadius = 0.3f, float height = 1.0f,
                int segments = 8);
// Part of a torus in the XY plane around the origin, from angle 0 (+X) counter-clockwise by
// `degrees`: arches, rainbow bands, wheel rims. The tube is `sides`-faceted.
MeshPtr Arc(float radius = 1.0f, float tube = 0.1f, float degrees = 180.0f, int segments = 24,
            int sides = 6);
// Triangular prism along Z: width on X at the base (y = 0), ridge at y = height. Roofs.
MeshPtr Wedge(float width = 1.0f, float height = 0.5f, float depth = 1.0f);
// A floating island: a jittered flat top (y = 0) in `top` colour over a rough cone of
// `depth` underneath in `earth` colour.
MeshPtr Island(float radius = 1.0f, float depth = 1.0f, unsigned seed = 1,
               Color top = Color::Hex(0x7cc95a), Color earth = Color::Hex(0x9a6b4a));

}  // namespace rt::shapes
