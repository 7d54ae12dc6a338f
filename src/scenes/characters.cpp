#include "scenes/characters.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/runtime/world.h"
#include "race/bot_skin.h"

namespace {

namespace S = rt::shapes;
using rt::Color;

// The body matches the player's ball (one unit across) so landings read the same for all.
constexpr float kBody = 0.5f;

rt::SceneObject* Part(rt::World& w, rt::SceneObject* parent, const char* name, rt::MeshPtr mesh,
                      Color c, rt::Vec3 at, rt::Vec3 euler = {}) {
    rt::SceneObject* o = w.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<rt::MeshRenderer>(std::move(mesh), rt::Material::Make(c));
    return o;
}

rt::SceneObject* Body(rt::World& w, rt::SceneObject* root, Color c) {
    return Part(w, root, "Body", S::Sphere(kBody, 16, 24), c, {});
}

// Eight looks told apart by colour and silhouette even at a distance.
void Decorate(rt::World& w, rt::SceneObject* m, int index) {
    switch (index) {
        case 0:  // the plain cream ball
            Body(w, m, Color::Hex(0xfff4e0));
            break;
        case 1:  // ringed planet
            Body(w, m, Color::Hex(0xff6b4a));
            Part(w, m, "Ring", S::Ring(0.62f, 0.85f), Color::Hex(0xffd27a), {}, {20, 0, 0});
            break;
        case 2:  // wizard hat
            Body(w, m, Color::Hex(0x4a8cff));
            Part(w, m, "Hat", S::Cone(0.32f, 0.6f), Color::Hex(0x27335a), {0, 0.38f, 0});
            break;
        case 3:  // bear ears
            Body(w, m, Color::Hex(0x58c46b));
            Part(w, m, "EarL", S::Sphere(0.17f), Color::Hex(0x2e7d3c), {-0.32f, 0.38f, 0});
            Part(w, m, "EarR", S::Sphere(0.17f), Color::Hex(0x2e7d3c), {0.32f, 0.38f, 0});
            break;
        case 4:  // visor
            Body(w, m, Color::Hex(0xffd23c));
            Part(w, m, "Visor", S::Box({0.7f, 0.16f, 0.3f}), Color::Hex(0x1b2a4a),
                 {0, 0.1f, -0.36f});
            break;
        case 5:  // cut gem
            Part(w, m, "Gem", S::Octahedron(0.62f), Color::Hex(0xa45cff), {});
            break;
        case 6:  // halo
            Body(w, m, Color::Hex(0xff9a3c));
            Part(w, m, "Halo", S::Ring(0.22f, 0.32f), Color::Hex(0xfff27a), {0, 0.66f, 0});
            break;
        default:  // horns
            Body(w, m, Color::Hex(0xff6fb5));
            Part(w, m, "HornL", S::Cone(0.1f, 0.32f), Color::Hex(0xfff4e0), {-0.22f, 0.4f, 0},
                 {0, 0, 20});
            Part(w, m, "HornR", S::Cone(0.1f, 0.32f), Color::Hex(0xfff4e0), {0.22f, 0.4f, 0},
                 {0, 0, -20});
            break;
    }
}

}  // namespace

namespace Characters {

std::array<std::string, kNames.size()> Paths() {
    std::array<std::string, kNames.size()> out;
    for (size_t i = 0; i < kNames.size(); ++i)
        out[i] = std::string(CharacterResources::kPrefix) + kNames[i];
    return out;
}

rt::SceneObject* BuildModel(rt::World& w, int index) {
    rt::SceneObject* m = w.CreateTemplate(kNames[size_t(index) % kNames.size()]);
    m->DontDestroyOnLoad();
    Decorate(w, m, index);
    return m;
}

void RegisterAll(rt::World& w) {
    const auto paths = Paths();
    for (size_t i = 0; i < kNames.size(); ++i)
        CharacterResources::Register(paths[i], BuildModel(w, int(i)));
}

}  // namespace Characters
