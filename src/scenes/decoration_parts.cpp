/*
 * Assembles the scenery decorations from simple shapes, merging the parts of an object into one
 * mesh. MakeLooks prepares the materials and unit shapes that the decorations share. A decoration
 * function receives a Parts, queues shapes on it with Add, Island and Tree, and opens a Child
 * where a piece must move by itself or needs another material. Finish comes last: it attaches the
 * renderers to the root and its children, and without it nothing is drawn.
 */
#include "scenes/decoration_parts.h"

#include <algorithm>
#include <cmath>

#include "economy/decor_motion.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace DecorationParts {

namespace S = rt::shapes;
using rt::Color;
using rt::MeshPtr;
using rt::Vec3;

namespace {

// The scenery's palette: soft daylight colours that sit well on the sky blue.
const Color kGrass = Color::Hex(0x7cc95a);
const Color kEarth = Color::Hex(0x9a6b4a);
const Color kTrunk = Color::Hex(0x7a5230);
const Color kLeaf = Color::Hex(0x3c9a4a);
const Color kLeafLight = Color::Hex(0x66bf55);
const Color kPine = Color::Hex(0x2f7d4f);
const Color kRock = Color::Hex(0xa9abb8);
const Color kRockDark = Color::Hex(0x80838f);
const Color kWall = Color::Hex(0xf6ead0);
const Color kRoof = Color::Hex(0xe0523f);
const Color kRoofBlue = Color::Hex(0x4a6fd1);
const Color kWood = Color::Hex(0xb07a4a);
const Color kWindow = Color::Hex(0x9fdcff);
const Color kBrick = Color::Hex(0xb5563f);
const Color kWhite = Color::Hex(0xfbfbfb);
const Color kRed = Color::Hex(0xe84b4b);
const Color kStone = Color::Hex(0xd9d2c5);
const Color kStoneDark = Color::Hex(0xb9b0a2);
const Color kWater = Color::Hex(0x5cc3f0);
const Color kLamp = Color::Hex(0xfff3a0);
const Color kCloud = Color::Hex(0xffffff);

// Steps a linear congruential generator whose unsigned arithmetic wraps by definition. The low
// bits of such a generator repeat soonest, so the lowest eight are dropped. The caller owns the
// state, and a fixed seed gives the same scenery on each run.
unsigned Next(unsigned& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}
// Maps 16 bits onto lo to hi with both ends included: a draw of 32768 between 10 and 17 gives
// about 13.5.
float Rand(unsigned& s, float lo, float hi) {
    return lo + (hi - lo) * float(Next(s) & 0xffff) / 65535.0f;
}

}  // namespace

Looks MakeLooks() {
    Looks l;
    // The material stays white because each part brings its own colour into the mesh; that lets
    // parts of many colours share one material.
    l.solid = rt::Material::Make(Color::White());
    l.solid->name = "Decoration";
    // Landmarks stand further out than the road's fog reaches: they take a longer fog.
    l.solidFar = rt::Material::Make(Color::White());
    l.solidFar->name = "DecorationFar";
    l.solidFar->fogScale = 2.2f;
    l.glow = rt::Material::Make(Color::White(), false);
    l.glow->name = "DecorationGlow";
    l.rainbow = rt::Material::Make(Color(1, 1, 1, 0.5f), false, rt::BlendMode::Transparent);
    l.rainbow->name = "Rainbow";
    // The bow stands far ahead, where fog would swallow it.
    l.rainbow->fog = false;
    l.rainbow->doubleSided = true;
    l.beam = rt::Material::Make(Color(1, 0.97f, 0.7f, 0.35f), false, rt::BlendMode::Additive);
    l.beam->name = "LighthouseBeam";
    l.beam->doubleSided = true;
    // The shared shapes measure one unit across and one unit high, so the scale passed to Add is
    // the finished size: {4.2, 3, 3.6} on the box is a wall block of exactly those dimensions.
    l.box = S::Box();
    l.cylinder = S::Cylinder(0.5f, 1, 8);
    l.sphere = S::Sphere(0.5f, 8, 12);
    l.cone = S::Cone(0.5f, 1, 8);
    return l;
}

// A null material means the plain solid one. The mesh starts empty and is given to a renderer only
// in Finish.
Parts::Parts(rt::World& world, rt::SceneObject* o, const Looks& l, const rt::MaterialPtr& m)
    : w(world),
      object(o),
      looks(l),
      mesh_(std::make_shared<rt::Mesh>()),
      material_(m ? m : l.solid) {}

// The parts are put together when the decoration is first drawn: headless runs never do.
void Parts::Add(const MeshPtr& shape, Vec3 at, Vec3 scale, Color c, Vec3 euler) {
    const rt::Mat4 placement = rt::Mat4::TRS(at, rt::Quat::Euler(euler), scale);
    // The lambda runs long after this call has returned, so it captures by value; the copied
    // pointer also keeps the shape alive until then.
    mesh_->Defer([shape, placement, c](rt::Mesh& m) { m.Append(*shape, placement, c); });
}

void Parts::Island(Vec3 at, float radius, float depth, unsigned seed) {
    // Grass and earth colours are built into the shape, so Append gets no colour here. The
    // decorations stand their trees and walls at the island's own height, y 0.
    MeshPtr shape = S::Island(radius, depth, seed, kGrass, kEarth);
    mesh_->Defer([shape, at](rt::Mesh& m) { m.Append(*shape, at); });
}

void Parts::Tree(Vec3 at, float height, Color crown) {
    MeshPtr shape = S::Tree(height, kTrunk, crown);
    mesh_->Defer([shape, at](rt::Mesh& m) { m.Append(*shape, at); });
}

// Opens a part with its own object and mesh, whose shapes are placed relative to at. Without a
// material it inherits this part's, so a decoration built with the far material passes it on. The
// returned reference points into children_; the decorations finish with one child before opening
// the next, and that order should be kept unless the container is known to keep references stable.
Parts& Parts::Child(const char* name, Vec3 at, Vec3 euler, const rt::MaterialPtr& material) {
    rt::SceneObject* o = w.CreateObject(name, object);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalRotation(rt::Quat::Euler(euler));
    return children_.emplace_back(w, o, looks, material ? material : material_);
}

// Adds a new component on each call, so call it once per part, keep the pointer and set the fields
// through it.
DecorMotion* Parts::Motion() {
    return object->AddComponent<DecorMotion>();
}

void Parts::Finish() {
    // A root whose shapes all went into a child, like the balloon's, has an empty mesh and gets no
    // renderer; its children are still finished below. A second call would add second renderers.
    if (mesh_->HasGeometry()) {
        mesh_->name = object->name;
        object->AddComponent<rt::MeshRenderer>(mesh_, material_);
    }
    for (Parts& c : children_) c.Finish();
}

// ---- the decorations, in buying order ---------------------------------------------------

// A grassy island with a small wood.
void Grove(Parts& p) {
    p.Island({}, 5.5f, 5, 3);
    const Vec3 trees[] = {{-1.6f, 0, -1.2f}, {1.3f, 0, 0.9f},  {-0.3f, 0, 2.3f},
                          {2.2f, 0, -1.9f},  {-2.8f, 0, 1.4f}, {0.4f, 0, -2.8f}};
    const float heights[] = {4.4f, 3.6f, 4.0f, 3.2f, 3.0f, 3.4f};
    // Heights pair with positions by index, so both arrays need six entries. The farthest tree
    // stands about 3.1 from the centre, well inside the radius of 5.5.
    for (int i = 0; i < 6; ++i) p.Tree(trees[i], heights[i], i % 2 ? kLeafLight : kLeaf);
    const Looks& u = p.looks;
    p.Add(u.sphere, {2.9f, 0.4f, 1.8f}, {1.6f, 1.1f, 1.6f}, kLeafLight);
    p.Add(u.sphere, {-3.6f, 0.3f, -1.0f}, {1.3f, 0.9f, 1.3f}, kLeaf);
}

// A sea of clouds far under the road: the world below the discs. Puffs of smooth spheres,
// unlit and shaded by hand (white tops, bluish bellies) so they read soft, not icy.
void CloudSea(Parts& p) {
    Parts& sea = p.Child("Clouds", {}, {}, p.looks.glow);
    const Color belly = Color::Hex(0xcfdff0);
    MeshPtr puff = S::Sphere(0.5f, 6, 8);
    // The vertices must exist before they can be tinted, so the shape is built at once. It is a
    // separate sphere because tinting the shared one would colour other decorations too.
    puff->Build();
    for (auto& v : puff->vertices)
        v.color = rt::Lerp(belly, kCloud, std::clamp(v.normal.y * 0.8f + 0.55f, 0.0f, 1.0f));
    unsigned seed = 17;
    for (int i = 0; i < 44; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // Braces fix the order of the three draws from left to right. As arguments in parentheses
        // their order would be unspecified, and the layout could differ between compilers.
        const Vec3 at{side * Rand(seed, 14, 70), Rand(seed, -2, 2), Rand(seed, -25, 270)};
        const float size = Rand(seed, 10, 17);
        for (int k = 0; k < 3; ++k) {
            const Vec3 off{Rand(seed, -0.6f, 0.6f) * size, Rand(seed, 0, 0.15f) * size,
                           Rand(seed, -0.35f, 0.35f) * size};
            const float r = size * Rand(seed, 0.5f, 0.75f);
            // The sphere is one unit across, so r is a diameter: size 16 with a draw of 0.75 gives
            // a puff 12 wide and 7.2 high. White leaves the baked shading as it is.
            sea.Add(puff, at + off, {r, r * 0.6f, r}, Color::White());
        }
    }
}

// A cottage with its chimney, a fence and two trees.
void Cottage(Parts& p) {
    const Looks& u = p.looks;
    p.Island({}, 6, 5, 7);
    p.Add(u.box, {0, 1.5f, 0}, {4.2f, 3, 3.6f}, kWall);
    p.Add(S::Wedge(4.8f, 2, 4.2f), {0, 3, 0}, {1, 1, 1}, kRoof, {0, 90, 0});
    p.Add(u.box, {1.1f, 3.7f, 0.9f}, {0.6f, 1.6f, 0.6f}, kBrick);
    // The wall's front is at z -1.8; the door is centred at -1.82 and 0.1 thick, so it stands 0.07
    // proud. The windows use the same depth.
    p.Add(u.box, {0, 0.85f, -1.82f}, {0.9f, 1.7f, 0.1f}, kWood);
    p.Add(u.box, {-1.3f, 1.8f, -1.82f}, {0.8f, 0.8f, 0.1f}, kWindow);
    p.Add(u.box, {1.3f, 1.8f, -1.82f}, {0.8f, 0.8f, 0.1f}, kWindow);
    for (int i = 0; i < 9; ++i) {
        const float x = -4 + float(i);
        p.Add(u.box, {x, 0.45f, -3.6f}, {0.18f, 0.9f, 0.18f}, kWood);
    }
    // The posts run from x -4 to 4, each 0.18 wide, so a rail of 8.2 just covers the outer ones.
    p.Add(u.box, {0, 0.65f, -3.6f}, {8.2f, 0.14f, 0.1f}, kWood);
    p.Tree({3.6f, 0, 1.8f}, 3.8f, kLeaf);
    p.Tree({-3.4f, 0, 2.2f}, 3.2f, kLeafLight);
    // The path runs from the fence at z -3.6 to the wall at -1.8.
    p.Add(u.box, {0, 0.02f, -2.7f}, {1, 0.05f, 1.8f}, kStoneDark);
}

// A white windmill whose sails turn.
void Windmill(Parts& p) {
    const Looks& u = p.looks;
    p.Island({}, 6, 6, 11);
    p.Add(S::Frustum(2.3f, 1.4f, 10, 8), {}, {1, 1, 1}, kWall);
    p.Add(u.cone, {0, 10, 0}, {3.6f, 2.6f, 3.6f}, kRoof);
    p.Add(u.box, {0, 0.9f, -2.05f}, {1, 1.8f, 0.3f}, kWood);
    p.Add(u.box, {0, 5.5f, -1.8f}, {0.8f, 0.9f, 0.3f}, kWindow);
    p.Tree({3.5f, 0, 2}, 3.4f, kLeaf);
    // The child's origin is the hub, so the sails turn about it and not about the island's centre.
    Parts& sails = p.Child("Sails", {0, 9.2f, -2.1f});
    sails.Add(u.cylinder, {}, {0.8f, 0.6f, 0.8f}, kWood, {90, 0, 0});
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * float(i);
        const float r = a * rt::kDeg2Rad;
        const Vec3 dir{rt::Cos(r), rt::Sin(r), 0};
        // Each blade is 6.4 long and centred 3.6 out, so it covers 0.4 to 6.8 from the hub. At i =
        // 1 the direction is straight up and the box is turned 90 degrees to match.
        sails.Add(u.box, dir * 3.6f, {6.4f, 1.2f, 0.12f}, kWhite, {0, 0, a});
        sails.Add(u.box, dir * 3.6f + Vec3{0, 0, -0.08f}, {6.6f, 0.14f, 0.1f}, kWood, {0, 0, a});
    }
    DecorMotion* m = sails.Motion();
    m->axis = {0, 0, 1};
    m->degreesPerSecond = -35;
}

// Boulders and pines round a small pond.
void Rocks(Parts& p) {
    p.Island({}, 5.5f, 6, 21);
    const Looks& u = p.looks;
    // Unequal scales make the round cylinder an oval pond 3.2 by 2.4.
    p.Add(u.cylinder, {-0.8f, 0.02f, -0.6f}, {3.2f, 0.06f, 2.4f}, kWater);
    p.Add(S::Rock(3.4f, 5), {1.8f, 0, 1.2f}, {1, 1, 1}, kRock);
    p.Add(S::Rock(2.4f, 9), {-2.6f, 0, 1.9f}, {1, 1, 1}, kRockDark);
    p.Add(S::Rock(1.6f, 13), {2.9f, 0, -2.2f}, {1, 1, 1}, kRock);
    p.Add(S::Rock(1.2f, 4), {-3.1f, 0, -1.8f}, {1, 1, 1}, kRockDark);
    p.Tree({0.3f, 0, 3.1f}, 4.2f, kPine);
    p.Tree({-1.2f, 0, 3.6f}, 3.4f, kPine);
    p.Tree({3.8f, 0, 0.2f}, 3.0f, kPine);
}

// A striped hot-air balloon, bobbing.
void Balloon(Parts& p) {
    // Everything hangs on one child, so the balloon, ropes and basket bob and turn together while
    // the root stays where it was placed.
    Parts& b = p.Child("Balloon", {});
    MeshPtr envelope = S::Sphere(3.2f, 10, 16);
    envelope->Build();
    // Stripes round the envelope: each vertex takes the colour of its slice.
    const Color stripes[] = {Color::Hex(0xff6b6b), Color::Hex(0xffd93c), Color::Hex(0x4ecdc4),
                             Color::Hex(0xffffff)};
    for (auto& v : envelope->vertices) {
        const float a = rt::Atan2(v.position.z, v.position.x) + rt::kPi;
        // The angle runs from 0 to two pi and becomes a slice number from 0 to 8, so each of the
        // four colours appears twice. An angle of exactly two pi gives slice 8, which the modulo
        // brings back to colour 0.
        v.color = stripes[int(a / (2 * rt::kPi) * 8) % 4];
    }
    b.Add(envelope, {0, 0, 0}, {1, 1.15f, 1}, Color::White());
    const Looks& u = p.looks;
    b.Add(S::Frustum(1.6f, 0.9f, 1.2f, 8), {0, -4.4f, 0}, {1, 1, 1}, Color::Hex(0xff6b6b),
          {180, 0, 0});
    for (int i = 0; i < 4; ++i) {
        const float a = (45.0f + 90.0f * float(i)) * rt::kDeg2Rad;
        // The ropes reach from y -4.5 down to -6.1 and the basket's top is at -5.9, so their lower
        // ends are hidden inside it.
        b.Add(u.box, {rt::Cos(a) * 0.6f, -5.3f, rt::Sin(a) * 0.6f}, {0.06f, 1.6f, 0.06f}, kTrunk);
    }
    b.Add(u.box, {0, -6.4f, 0}, {1.4f, 1, 1.4f}, kWood);
    DecorMotion* m = b.Motion();
    m->bobHeight = 0.8f;
    m->bobPeriod = 6;
    m->axis = {0, 1, 0};
    m->degreesPerSecond = 6;
}

// Two islands joined by a stone arch.
void Bridge(Parts& p) {
    p.Island({0, 0, -9}, 4.2f, 5, 31);
    p.Island({0, 0, 9}, 4.2f, 5, 37);
    // The arch lies in the YZ plane, spanning from one island to the other.
    MeshPtr arch = S::Arc(8.6f, 0.55f, 180, 18, 4);
    // The arch's centre lies 4.2 below the grass, so its radius of 8.6 meets y 0 at z of about 7.5
    // on either side, inside the islands, whose near edges are at 4.8. The z scale becomes the
    // walkway's width after the quarter turn.
    p.Add(arch, {0, -4.2f, 0}, {1, 1, 3.2f}, kStone, {0, 90, 0});
    MeshPtr rail = S::Arc(9.3f, 0.14f, 180, 18, 4);
    p.Add(rail, {-0.85f, -4.2f, 0}, {1, 1, 1}, kStoneDark, {0, 90, 0});
    p.Add(rail, {0.85f, -4.2f, 0}, {1, 1, 1}, kStoneDark, {0, 90, 0});
    p.Tree({1.8f, 0, -10.5f}, 3.6f, kLeaf);
    p.Tree({-1.6f, 0, 10.8f}, 3.2f, kLeafLight);
    p.Tree({2.0f, 0, 11.2f}, 2.6f, kPine);
}

// A striped lighthouse on a rocky islet, its light sweeping round.
void Lighthouse(Parts& p) {
    p.Island({}, 4.8f, 6, 41);
    const Looks& u = p.looks;
    p.Add(S::Rock(3, 3), {2.4f, 0, 1.6f}, {1, 0.7f, 1}, kRockDark);
    constexpr int kBands = 6;
    for (int i = 0; i < kBands; ++i) {
        // Each band's top radius is the next one's bottom radius, so the taper has no steps: 1.8
        // to 1.7, then 1.7 to 1.6, ending at 1.2 at height 12.
        const float r0 = 1.8f - 0.1f * float(i), r1 = r0 - 0.1f;
        p.Add(S::Frustum(r0, r1, 2, 10), {0, 2.0f * float(i), 0}, {1, 1, 1}, i % 2 ? kWhite : kRed);
    }
    p.Add(u.cylinder, {0, 12.15f, 0}, {2.8f, 0.3f, 2.8f}, Color::Hex(0x3a3f52));
    p.Add(u.cone, {0, 14.1f, 0}, {2.4f, 1.4f, 2.4f}, kRed);
    Parts& lamp = p.Child("Lamp", {0, 13.1f, 0}, {}, p.looks.glow);
    lamp.Add(u.cylinder, {}, {1.8f, 1.6f, 1.8f}, kLamp);
    // The beam is apart from the lamp because it needs the additive material and turns while the
    // lamp stays still.
    Parts& beam = p.Child("Beam", {0, 13.1f, 0}, {}, p.looks.beam);
    beam.Add(u.box, {0, 0, 3.6f}, {0.5f, 0.5f, 6.5f}, Color::White());
    beam.Add(u.box, {0, 0, -3.6f}, {0.5f, 0.5f, 6.5f}, Color::White());
    DecorMotion* m = beam.Motion();
    // A full turn takes 7.2 seconds, and with two opposite arms the light passes every 3.6.
    m->degreesPerSecond = 50;
}

// Small islands drifting in the air, with waterfalls.
void FloatingIslands(Parts& p) {
    struct Isle {
        Vec3 at;
        float radius;
        float phase;
    };
    const Isle isles[] = {{{0, 0, -8}, 3.2f, 0},
                          {{6, 5, 2}, 2.6f, 1.7f},
                          {{-2, 6, 8}, 2.1f, 3.1f},
                          {{8, -1, 13}, 3.6f, 4.4f}};
    const Looks& u = p.looks;
    unsigned seed = 5;
    int n = 0;
    for (const Isle& i : isles) {
        Parts& c = p.Child(n == 0 ? "Isle0" : n == 1 ? "Isle1" : n == 2 ? "Isle2" : "Isle3", i.at);
        c.Island({}, i.radius, i.radius * 1.2f, 50 + unsigned(n));
        c.Tree({Rand(seed, -0.6f, 0.6f), 0, Rand(seed, -0.6f, 0.6f)}, i.radius * 1.1f,
               n % 2 ? kLeafLight : kLeaf);
        // The third isle has no waterfall. On the first, with radius 3.2, the water spans y -0.64
        // to -5.12 and so falls past the island's depth of 3.84.
        if (n != 2)
            c.Add(u.box, {-i.radius * 0.8f, -i.radius * 0.9f, 0}, {0.5f, i.radius * 1.4f, 0.6f},
                  kWater);
        DecorMotion* m = c.Motion();
        m->bobHeight = 0.5f;
        // Periods of 5, 6, 7 and 8 seconds, with different phases, keep the isles from bobbing in
        // step.
        m->bobPeriod = 5.0f + float(n);
        m->phase = i.phase;
        ++n;
    }
}

// A castle keep with a pointed roof and a flag, and a smaller tower on its wall.
void CastleTower(Parts& p) {
    const Looks& u = p.looks;
    p.Island({}, 7.5f, 7, 61);
    p.Add(S::Frustum(3.1f, 2.8f, 13, 12), {}, {1, 1, 1}, kStone);
    for (int i = 0; i < 10; ++i) {
        const float a = 36.0f * float(i) * rt::kDeg2Rad;
        // Ten blocks 36 degrees apart; their feet at 12.95 sink slightly into the tower's top at
        // 13.
        p.Add(u.box, {rt::Cos(a) * 2.7f, 13.4f, rt::Sin(a) * 2.7f}, {0.8f, 0.9f, 0.8f}, kStoneDark);
    }
    p.Add(u.cone, {0, 13.2f, 0}, {6.2f, 5.5f, 6.2f}, kRoofBlue);
    // The flag's shape already carries its wood and red, so the tint is white.
    p.Add(S::Flag(3, 1.6f, 1, kWood, kRed), {0, 18.4f, 0}, {1, 1, 1}, Color::White());
    p.Add(u.box, {0, 1.4f, -3.0f}, {1.6f, 2.8f, 0.4f}, kWood);
    for (int i = 0; i < 3; ++i)
        p.Add(u.box, {0, 5.0f + 3.0f * float(i), -2.95f}, {0.6f, 1.1f, 0.3f}, Color::Hex(0x3a3f52));
    // The wall spans x 1.8 to 5.8, so one end is buried in the keep and the other in the small
    // tower.
    p.Add(u.box, {3.8f, 2.5f, 1}, {4, 5, 1.6f}, kStoneDark);
    p.Add(S::Frustum(1.7f, 1.6f, 8, 10), {5.6f, 0, 1}, {1, 1, 1}, kStone);
    p.Add(u.cone, {5.6f, 8, 1}, {3.8f, 3.2f, 3.8f}, kRoofBlue);
}

// A Ferris wheel turning slowly with its coloured cabins.
void FerrisWheel(Parts& p) {
    const Looks& u = p.looks;
    p.Island({}, 7.5f, 6, 71);
    // The lowest cabin's underside hangs 8.15 below the hub at the start, 0.65 above the grass,
    // and the base is 0.6 high. A larger wheel or cabin therefore needs a higher hub.
    constexpr float kHub = 8.8f;
    for (float side : {-1.0f, 1.0f}) {
        // Each leg leans 17 degrees inwards, so the pair narrows from about 4 either side of the
        // centre at the foot to 1.2 near the hub.
        p.Add(u.box, {-2.6f, kHub * 0.5f, side * 1.2f}, {0.4f, kHub + 0.8f, 0.4f}, kWhite,
              {0, 0, -17});
        p.Add(u.box, {2.6f, kHub * 0.5f, side * 1.2f}, {0.4f, kHub + 0.8f, 0.4f}, kWhite,
              {0, 0, 17});
    }
    p.Add(u.box, {0, 0.3f, 0}, {7, 0.6f, 3.2f}, kStoneDark);
    Parts& wheel = p.Child("Wheel", {0, kHub, 0});
    wheel.Add(S::Arc(7, 0.22f, 360, 32, 5), {0, 0, -0.6f}, {1, 1, 1}, kWhite);
    wheel.Add(S::Arc(7, 0.22f, 360, 32, 5), {0, 0, 0.6f}, {1, 1, 1}, kWhite);
    wheel.Add(u.cylinder, {}, {1, 1.6f, 1}, kRed, {90, 0, 0});
    const Color cabins[] = {Color::Hex(0xff6b6b), Color::Hex(0xffd93c), Color::Hex(0x4ecdc4),
                            Color::Hex(0x9b7bff)};
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * float(i);
        const float r = a * rt::kDeg2Rad;
        const Vec3 dir{rt::Cos(r), rt::Sin(r), 0};
        wheel.Add(u.box, dir * 3.5f, {7, 0.14f, 0.14f}, kWhite, {0, 0, a});
        // Opposite cabins share a colour, since i and i + 4 give the same remainder.
        wheel.Add(u.box, dir * 7 + Vec3{0, -0.6f, 0}, {1.1f, 1.1f, 1.6f}, cabins[i % 4]);
    }
    DecorMotion* m = wheel.Motion();
    m->axis = {0, 0, 1};
    m->degreesPerSecond = 10;
}

// A rainbow arching over the road far ahead, its feet in the clouds.
void Rainbow(Parts& p) {
    // The arcs span 200 degrees, and the turn of -10 shares the extra 20 between both feet so that
    // the bow stands level.
    Parts& bow = p.Child("Bow", {}, {0, 0, -10}, p.looks.rainbow);
    const Color bands[] = {Color::Hex(0xff5a5a), Color::Hex(0xffa34d), Color::Hex(0xffe45c),
                           Color::Hex(0x6fdc6f), Color::Hex(0x5ab4ff), Color::Hex(0x9b7bff)};
    for (int i = 0; i < 6; ++i)
        bow.Add(S::Arc(40 - 1.7f * float(i), 0.85f, 200, 48, 4), {}, {1, 1, 0.4f}, bands[i]);
}

}  // namespace DecorationParts
