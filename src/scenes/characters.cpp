/*
 * Builds the ball's looks as template objects out of simple coloured shapes and registers them as
 * resources. RegisterAll walks the name list, BuildModel makes the template for one index, and
 * Decorate hangs the coloured parts on it through Part. One index ties everything together:
 * position i in kNames gives the resource path, the template's name and the case in Decorate. A
 * change to the order of the names therefore needs the same change in the switch.
 */
#include "scenes/characters.h"

#include <cmath>

#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/runtime/world.h"
#include "race/bot_skin.h"

namespace {

namespace S = rt::shapes;
using rt::Color;

// The body matches the player's ball (one unit across) so landings read the same for all.
constexpr float kBody = 0.5f;

// Hangs one mesh on a new child of parent, placed in the parent's local space with angles in
// degrees. The child is returned so that a caller can adjust it further, as the pumpkin does with
// its scale.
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

// Looks told apart by colour and silhouette even at preview size.
void Decorate(rt::World& w, rt::SceneObject* m, int index) {
    const Color cream = Color::Hex(0xfff4e0), dark = Color::Hex(0x1b2a4a);
    // The cases follow the order of kNames. The last name, index 17, has no case of its own and
    // lands in default, so a new name added without a case would also come out as a beach ball.
    switch (index) {
        case 0:  // the plain cream ball
            Body(w, m, cream);
            break;
        case 1:  // wizard hat
            Body(w, m, Color::Hex(0x4a8cff));
            Part(w, m, "Hat", S::Cone(0.32f, 0.6f), Color::Hex(0x27335a), {0, 0.38f, 0});
            break;
        case 2:  // bear ears
            Body(w, m, Color::Hex(0x58c46b));
            Part(w, m, "EarL", S::Sphere(0.17f), Color::Hex(0x2e7d3c), {-0.32f, 0.38f, 0});
            Part(w, m, "EarR", S::Sphere(0.17f), Color::Hex(0x2e7d3c), {0.32f, 0.38f, 0});
            break;
        case 3:  // ringed planet
            Body(w, m, Color::Hex(0xff6b4a));
            Part(w, m, "Ring", S::Ring(0.62f, 0.85f), Color::Hex(0xffd27a), {}, {20, 0, 0});
            break;
        case 4:  // visor
            Body(w, m, Color::Hex(0xffd23c));
            // Negative z is the front of a model: the visor here, the eight ball's face, the
            // ladybug's head and the robot's eyes all sit on that side.
            Part(w, m, "Visor", S::Box({0.7f, 0.16f, 0.3f}), dark, {0, 0.1f, -0.36f});
            break;
        case 5:  // cut gem
            // The octahedron takes the place of the ball, so this model has no child called Body;
            // the robot and the saucer have none either.
            Part(w, m, "Gem", S::Octahedron(0.62f), Color::Hex(0xa45cff), {});
            break;
        case 6:  // halo
            Body(w, m, Color::Hex(0xff9a3c));
            Part(w, m, "Halo", S::Ring(0.22f, 0.32f), Color::Hex(0xfff27a), {0, 0.66f, 0});
            break;
        case 7:  // horns
            Body(w, m, Color::Hex(0xff6fb5));
            // A positive turn about z leans the tip towards negative x, so the left horn takes 20
            // and the right one -20 to spread outwards.
            Part(w, m, "HornL", S::Cone(0.1f, 0.32f), cream, {-0.22f, 0.4f, 0}, {0, 0, 20});
            Part(w, m, "HornR", S::Cone(0.1f, 0.32f), cream, {0.22f, 0.4f, 0}, {0, 0, -20});
            break;
        case 8:  // bee: yellow with dark bands and wings
            Body(w, m, Color::Hex(0xffcf24));
            // At height 0.12 the ball's radius is sqrt(0.25 - 0.0144), about 0.485, so a band of
            // radius 0.49 just breaks the surface.
            Part(w, m, "Band1", S::Cylinder(0.49f, 0.12f), dark, {0, 0.12f, 0});
            Part(w, m, "Band2", S::Cylinder(0.46f, 0.12f), dark, {0, -0.16f, 0});
            Part(w, m, "WingL", S::Sphere(0.2f), Color::Hex(0xe8f6ff), {-0.4f, 0.4f, 0},
                 {0, 0, 30});
            Part(w, m, "WingR", S::Sphere(0.2f), Color::Hex(0xe8f6ff), {0.4f, 0.4f, 0},
                 {0, 0, -30});
            break;
        case 9:  // eight ball: black with a white face
            Body(w, m, Color::Hex(0x1c1c24));
            Part(w, m, "Face", S::Cylinder(0.22f, 0.1f), Color::White(), {0, 0, -0.46f},
                 {90, 0, 0});
            break;
        case 10:  // ladybug: red with black spots and head
            Body(w, m, Color::Hex(0xe8283c));
            Part(w, m, "Head", S::Sphere(0.22f), dark, {0, 0.1f, -0.42f});
            Part(w, m, "Spot1", S::Sphere(0.1f), dark, {-0.25f, 0.38f, 0.1f});
            Part(w, m, "Spot2", S::Sphere(0.1f), dark, {0.28f, 0.3f, 0.18f});
            Part(w, m, "Spot3", S::Sphere(0.1f), dark, {0.05f, 0.46f, -0.1f});
            break;
        case 11:  // snowman: a smaller ball on top, carrot nose
            Body(w, m, Color::White());
            Part(w, m, "Head", S::Sphere(0.3f, 12, 16), Color::White(), {0, 0.6f, 0});
            // The turn of -90 about x swings the cone's tip from straight up to negative z, out of
            // the face.
            Part(w, m, "Nose", S::Cone(0.06f, 0.22f), Color::Hex(0xff8a2a), {0, 0.6f, -0.3f},
                 {-90, 0, 0});
            break;
        case 12:  // pumpkin: orange with a green stem
            // The scale sits on the body part and not on the root, so the stem keeps its own
            // proportions while the ball becomes 1.1 wide and 0.85 high.
            Part(w, m, "Body", S::Sphere(0.5f, 16, 24), Color::Hex(0xff8a1f), {}, {})
                ->transform()
                .SetLocalScale({1.1f, 0.85f, 1.1f});
            Part(w, m, "Stem", S::Cylinder(0.07f, 0.25f), Color::Hex(0x3f8f2a), {0, 0.5f, 0});
            break;
        case 13:  // crown
            Body(w, m, Color::Hex(0x8e44ad));
            Part(w, m, "Crown", S::Cylinder(0.3f, 0.22f), Color::Hex(0xffc93c), {0, 0.5f, 0});
            for (int i = 0; i < 5; ++i) {
                // Five points 72 degrees apart, on a circle of 0.25 that lies just inside the
                // crown's radius of 0.3.
                const float a = 2 * rt::kPi * float(i) / 5;
                Part(w, m, "Point", S::Cone(0.07f, 0.18f), Color::Hex(0xffc93c),
                     {rt::Cos(a) * 0.25f, 0.69f, rt::Sin(a) * 0.25f});
            }
            break;
        case 14:  // earth: blue with green land
            Body(w, m, Color::Hex(0x2f7fe0));
            Part(w, m, "Land1", S::Sphere(0.22f), Color::Hex(0x4cc35a), {-0.2f, 0.22f, -0.28f});
            Part(w, m, "Land2", S::Sphere(0.2f), Color::Hex(0x4cc35a), {0.3f, -0.1f, -0.22f});
            Part(w, m, "Land3", S::Sphere(0.18f), Color::Hex(0x4cc35a), {0.1f, 0.3f, 0.3f});
            break;
        case 15:  // robot: a grey box head with an antenna
            Part(w, m, "Head", S::Box({0.85f, 0.85f, 0.85f}), Color::Hex(0xb8c2d6), {});
            // The head's front is at z -0.425 and this strip runs from -0.415 to -0.465, so it is
            // rooted in the head and stands out by 0.04.
            Part(w, m, "Eyes", S::Box({0.6f, 0.16f, 0.05f}), Color::Hex(0x3fe0ff),
                 {0, 0.1f, -0.44f});
            Part(w, m, "Antenna", S::Cylinder(0.03f, 0.3f), dark, {0, 0.55f, 0});
            Part(w, m, "Tip", S::Sphere(0.08f), Color::Hex(0xff3d68), {0, 0.72f, 0});
            break;
        case 16:  // flying saucer: a wide rim and a glass dome
            Part(w, m, "Rim", S::Cylinder(0.62f, 0.16f), Color::Hex(0x9aa5bd), {0, -0.05f, 0});
            Part(w, m, "Dome", S::Sphere(0.34f), Color::Hex(0x7ef2c8), {0, 0.12f, 0});
            Part(w, m, "Base", S::Sphere(0.32f), Color::Hex(0x6b7590), {0, -0.12f, 0});
            break;
        default:  // beach ball: white with coloured bands
            Body(w, m, Color::White());
            // Both bands cross the ball's centre, where its radius is 0.5; the extra 0.005 keeps
            // them from sharing its surface. The second is turned a further 90 degrees to cross
            // the first.
            Part(w, m, "Red", S::Cylinder(0.505f, 0.18f), Color::Hex(0xff3d68), {}, {90, 0, 0});
            Part(w, m, "Blue", S::Cylinder(0.505f, 0.18f), Color::Hex(0x3d8bff), {}, {90, 90, 0});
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
    // The model is handed out as a resource and belongs to no single scene, so it is marked to
    // outlast scene changes.
    m->DontDestroyOnLoad();
    Decorate(w, m, index);
    return m;
}

// Needs to run before a model is looked up by its path. Each call builds a fresh set of 18
// templates, so once per world is enough.
void RegisterAll(rt::World& w) {
    const auto paths = Paths();
    for (size_t i = 0; i < kNames.size(); ++i)
        CharacterResources::Register(paths[i], BuildModel(w, int(i)));
}

}  // namespace Characters
