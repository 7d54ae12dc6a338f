#include "scenes/decorations.h"

#include <cmath>
#include <string>

#include "economy/decor_motion.h"
#include "economy/upgrade_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "scenes/decoration_parts.h"
#include "shell/decor_element_order.h"

namespace Decorations {

namespace {

using rt::Vec3;
using namespace DecorationParts;

// Where each decoration stands, in road coordinates (y = 0 is the road's height at the
// start; the road is flat over the first 40 platforms, z = 0 to 200). Rule for clearance:
// anything within 17 units sideways of the road's axis stays below y = -1.5, out of reach of
// the discs and the ball; anything taller stands at least 17 units out, beyond the widest
// side road (about 11.4 out, disc radius 1.9) and the lag of the scenery root behind the
// ball.
struct Placement {
    const char* name;
    Vec3 at;
    float yaw;  // turned to face the road
    // How far back the flight's camera stands from the decoration: far enough that a
    // portrait window sees it whole.
    float viewDistance;
    void (*build)(Parts&);
};

const Placement kPlacements[] = {
    {"Decor01_Grove", {-13, -6, 30}, 20, 40, &Grove},
    {"Decor02_CloudSea", {0, -24, 0}, 0, -18, &CloudSea},
    {"Decor03_Cottage", {14, -6.5f, 62}, -25, 45, &Cottage},
    {"Decor04_Windmill", {-24, -5, 88}, 25, 62, &Windmill},
    {"Decor05_Rocks", {15, -7, 104}, 0, 44, &Rocks},
    {"Decor06_Balloon", {-21, 8, 52}, 0, 58, &Balloon},
    {"Decor07_Bridge", {-15, -7, 128}, 0, 46, &Bridge},
    {"Decor08_Lighthouse", {25, -8, 142}, -20, 64, &Lighthouse},
    {"Decor09_FloatingIslands", {22, 1, 168}, 0, 62, &FloatingIslands},
    {"Decor10_CastleTower", {-28, -6, 178}, 20, 72, &CastleTower},
    {"Decor11_FerrisWheel", {28, -5, 208}, -15, 72, &FerrisWheel},
    {"Decor12_Rainbow", {0, -14, 218}, 0, 108, &Rainbow},
};

}  // namespace

int Count() {
    return int(std::size(kPlacements));
}

std::vector<rt::SceneObject*> BuildTemplates(rt::World& w) {
    std::vector<rt::SceneObject*> out;
    Looks looks = MakeLooks();
    int number = 0;
    for (const Placement& p : kPlacements) {
        rt::SceneObject* root = w.CreateTemplate(p.name);
        root->DontDestroyOnLoad();
        root->transform().SetLocalPosition({0, UpgradeManager::yDecal, 0});
        auto* order = root->AddComponent<DecorElementOrder>();
        order->number = number++;
        order->cameraPositionZ = p.at.z - p.viewDistance;
        // The content stands at its road place; the root itself sits at the decorations'
        // standing height, which the rise animates.
        rt::SceneObject* body = w.CreateObject("Body", root);
        body->transform().SetLocalPosition(p.at - Vec3{0, UpgradeManager::yDecal, 0});
        body->transform().SetLocalRotation(rt::Quat::Euler(0, p.yaw, 0));
        Parts parts{w, body, looks};
        p.build(parts);
        parts.Finish();
        out.push_back(root);
    }
    return out;
}

}  // namespace Decorations
