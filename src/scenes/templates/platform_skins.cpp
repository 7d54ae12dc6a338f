#include "scenes/templates/platform_skins.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "economy/jump_effect_color.h"
#include "economy/skin_platform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/runtime/world.h"
#include "scenes/palettes.h"

namespace PlatformSkins {

namespace {

namespace S = rt::shapes;
using rt::Color;
using rt::Vec3;

constexpr float kSideShade = 0.74f;  // as the plain disc: sides darker than the top
constexpr float kTop = 0.5f;         // the disc mesh spans y -0.5..0.5
const Color kWhite = Color::Hex(0xf4f6fb);
const Color kGold = Color::Hex(0xffc93c);
const Color kDark = Color::Hex(0x27335a);
const Color kGlass = Color::Hex(0xdff6ff, 0.38f);

// Radius of the outline at angle a (the collider stays the round disc of radius 0.5, so
// every outline keeps close to it).
using Outline = std::function<float(float a)>;
// Shade of the top at a band (ring from the centre) and a sector.
using TopShade = std::function<float(int band, int sector)>;

struct Shape {
    int segments;
    Outline radius;
    int bands = 1;
    TopShade shade = [](int, int) { return 1.0f; };
};

void Tri(rt::Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 n, float shade) {
    const auto first = uint16_t(m.vertices.size());
    const Color col{shade, shade, shade, 1};
    for (Vec3 p : {a, b, c}) m.vertices.push_back({p, n, {p.x + 0.5f, p.z + 0.5f}, col});
    m.indices.insert(m.indices.end(), {first, uint16_t(first + 1), uint16_t(first + 2)});
}

// A prism of the outline: flat-shaded sides and a top split into bands and sectors, so
// stripes and wedges are vertex colours of one mesh (one draw per skin).
void BuildPrism(rt::Mesh& m, const Shape& s) {
    const float step = 2 * rt::kPi / float(s.segments);
    auto at = [&](int i, float f, float y) {
        const float a = step * float(i);
        const float r = s.radius(a) * f;
        return Vec3{rt::Cos(a) * r, y, rt::Sin(a) * r};
    };
    for (int i = 0; i < s.segments; ++i) {
        const Vec3 lo = at(i, 1, -kTop), hi = at(i, 1, kTop), lo2 = at(i + 1, 1, -kTop),
                   hi2 = at(i + 1, 1, kTop);
        Vec3 n = Cross(hi - lo, lo2 - lo).Normalized();
        if (Dot(n, Vec3{lo.x + lo2.x, 0, lo.z + lo2.z}) < 0) n = n * -1.0f;
        Tri(m, lo, hi, lo2, n, kSideShade);
        Tri(m, lo2, hi, hi2, n, kSideShade);
        for (int b = 0; b < s.bands; ++b) {
            const float f0 = float(b) / float(s.bands), f1 = float(b + 1) / float(s.bands);
            const float shade = s.shade(b, i);
            const Vec3 up{0, 1, 0};
            const Vec3 p0 = at(i, f0, kTop), p1 = at(i + 1, f0, kTop), q0 = at(i, f1, kTop),
                       q1 = at(i + 1, f1, kTop);
            if (b > 0) Tri(m, p0, p1, q0, up, shade);
            Tri(m, p1, q1, q0, up, shade);
        }
    }
}

// Built when first drawn: headless runs only keep the recipe.
rt::MeshPtr Prism(const char* name, const Shape& shape) {
    auto mesh = std::make_shared<rt::Mesh>();
    mesh->name = name;
    mesh->Defer([shape](rt::Mesh& m) { BuildPrism(m, shape); });
    return mesh;
}

float Round(float) {
    return 0.5f;
}

rt::MeshPtr SkinMesh(int index) {
    static std::array<rt::MeshPtr, kNames.size()> meshes;
    rt::MeshPtr& m = meshes[size_t(index)];
    if (m) return m;
    const char* name = kNames[size_t(index)];
    switch (index) {
        case 1:  // hexagon: corners just past the round collider, flats just inside it
            m = Prism(name, {6, [](float) { return 0.54f; }});
            break;
        case 2:  // striped: four rings of two shades
            m = Prism(name, {48, Round, 4, [](int b, int) { return b % 2 ? 0.8f : 1.0f; }});
            break;
        case 3:  // gear: sixteen square teeth
            m = Prism(name, {96, [](float a) {
                                 return std::fmod(a / (2 * rt::kPi) * 16 + 0.25f, 1.0f) < 0.5f
                                            ? 0.53f
                                            : 0.45f;
                             }});
            break;
        case 6:  // flower: eight soft petals
            m = Prism(name, {96, [](float a) { return 0.47f + 0.05f * rt::Cos(8 * a); }});
            break;
        case 9:  // pie: eight wedges of two shades
            m = Prism(name, {48, Round, 1, [](int, int s) { return (s / 6) % 2 ? 0.78f : 1.0f; }});
            break;
        case 10:  // rounded square
            m = Prism(name, {64, [](float a) {
                                 const float c = std::abs(rt::Cos(a)), s = std::abs(rt::Sin(a));
                                 return 0.47f / rt::Pow(rt::Pow(c, 4.0f) + rt::Pow(s, 4.0f), 0.25f);
                             }});
            break;
        case 7:  // glass: a smaller core inside a clear shell
            m = Prism(name, {48, [](float) { return 0.36f; }});
            break;
        default:  // plain round disc (default, ringed, stacked, coin)
            m = Prism(name, {48, Round});
            break;
    }
    return m;
}

rt::MaterialPtr Fixed(const char* name, Color c) {
    auto m =
        rt::Material::Make(c, true, c.a < 1 ? rt::BlendMode::Transparent : rt::BlendMode::Opaque);
    m->name = name;
    return m;
}

rt::SceneObject* Part(rt::SceneObject* parent, const char* name, rt::MeshPtr mesh,
                      rt::MaterialPtr mat, Vec3 at, Vec3 scale = Vec3::One()) {
    rt::SceneObject* o = parent->world().CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale(scale);
    o->AddComponent<rt::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

// The fixed-colour pieces that finish a skin; they show and hide with it.
void Decorate(rt::SceneObject* skin, int index) {
    static const rt::MaterialPtr white = Fixed("SkinWhite", kWhite);
    static const rt::MaterialPtr gold = Fixed("SkinGold", kGold);
    static const rt::MaterialPtr dark = Fixed("SkinDark", kDark);
    static const rt::MaterialPtr glass = [] {
        auto m = Fixed("SkinGlass", kGlass);
        m->doubleSided = false;
        return m;
    }();
    const float lift = kTop + 0.02f;
    switch (index) {
        case 4:  // ringed: two white rings on the top
            Part(skin, "Ring", S::Ring(0.4f, 0.46f, 48), white, {0, lift, 0});
            Part(skin, "InnerRing", S::Ring(0.18f, 0.24f, 40), white, {0, lift, 0});
            break;
        case 5:  // stacked: a wider dark slab under a thinner disc
            Part(skin, "Slab", S::Cylinder(0.5f, 1, 48), dark, {0, -0.75f, 0},
                 {1.12f, 0.5f, 1.12f});
            break;
        case 7:  // glass: the clear shell round the core
            Part(skin, "Shell", S::Cylinder(0.5f, 1, 48), glass, {0, 0.02f, 0}, {1, 1.06f, 1});
            break;
        case 8:  // coin: a raised gold rim and a gold centre
            Part(skin, "Rim", S::Cylinder(0.5f, 1, 48), gold, {0, kTop, 0}, {1, 0.25f, 1});
            Part(skin, "Face", S::Cylinder(0.42f, 1, 48), gold, {0, kTop + 0.06f, 0}, {1, 0.02f, 1})
                ->GetComponent<rt::MeshRenderer>()
                ->SetSharedMaterial(Fixed("SkinCoinFace", Color::Hex(0xffde7a)));
            break;
        default:
            break;
    }
}

}  // namespace

void AddAll(rt::SceneObject* cube, rt::SceneObject* jump, PlatformShopManager* shop,
            const rt::MaterialPtr& disc, const rt::MeshPtr& pulseMesh,
            const rt::MaterialPtr& pulse) {
    rt::World& w = cube->world();
    for (size_t i = 0; i < kNames.size(); ++i) {
        rt::SceneObject* skin = w.CreateObject(kNames[i], cube);
        skin->transform().SetLocalPosition({0, -0.5f, 0});
        auto* r = skin->AddComponent<rt::MeshRenderer>(SkinMesh(int(i)), disc);
        shop->cylinders.emplace_back(r);
        skin->AddComponent<SkinPlatform>()->meshRenderer = r;
        Decorate(skin, int(i));
        skin->SetActive(i == 0);

        rt::SceneObject* p = w.CreateObject(kNames[i], jump);
        shop->perfectEffects.emplace_back(p->AddComponent<rt::MeshRenderer>(pulseMesh, pulse));
        auto* tint = p->AddComponent<JumpEffectColor>();
        tint->platformShopManager = shop;
        p->SetActive(i == 0);
    }
}

rt::SceneObject* BuildPreviewModel(rt::World& w, int index) {
    // The template outlives scene loads, so a shop built again takes the one made before
    // instead of piling up a copy per load.
    static std::array<rt::Ref<rt::SceneObject>, kNames.size()> built;
    rt::Ref<rt::SceneObject>& kept = built[size_t(index)];
    if (kept && &kept->world() == &w) return kept.get();
    rt::SceneObject* t = w.CreateTemplate(std::string("Skin/") + kNames[size_t(index)]);
    kept = t;
    t->DontDestroyOnLoad();
    // A disc as the road shows it: wide and flat, in the road's first colour.
    rt::SceneObject* skin = w.CreateObject("Disc", t);
    skin->transform().SetLocalScale({1.3f, 0.24f, 1.3f});
    skin->AddComponent<rt::MeshRenderer>(SkinMesh(index),
                                         Fixed("SkinPreview", Palettes::DefaultPlatform()));
    Decorate(skin, index);
    return t;
}

}  // namespace PlatformSkins
