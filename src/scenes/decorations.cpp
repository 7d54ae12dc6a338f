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
// start; the road stays flat over its first 40 platforms, z = 0 to 200, and the scenery
// root rises at most a few units before the ball has passed them). Clearance: what stands
// within 17 units sideways of the road's axis keeps below y = -1.5 or above y = 6 (the ball
// bounces 3 high); what reaches road height stands at least 17 units out, beyond the widest
// side road (about 11.4 out, disc radius 1.9) and the scenery root's lag behind the ball.
// The low and high pieces flank the road where a portrait window sees them from the title
// screen; the tall landmarks stand further out and show as the run goes by.
struct Placement {
    const char* name;
    Vec3 at;
    float yaw;  // turned to face the road
    // How far ahead of the flight's camera the decoration stands: far enough that a
    // portrait window sees it whole.
    float viewDistance;
    bool landmark;  // far out: takes the longer fog
    void (*build)(Parts&);
};

const Placement kPlacements[] = {
    {"Decor01_Grove", {-11, -6, 34}, 20, 48, false, &Grove},
    {"Decor02_CloudSea", {0, -26, 0}, 0, -12, false, &CloudSea},
    {"Decor03_Cottage", {12, -7, 50}, -25, 52, false, &Cottage},
    {"Decor04_Balloon", {-9, 14, 64}, 0, 46, false, &Balloon},
    {"Decor05_Windmill", {-24, -5, 95}, 25, 95, true, &Windmill},
    {"Decor06_Rocks", {11, -7, 80}, 0, 48, false, &Rocks},
    {"Decor07_FloatingIslands", {13, 12, 112}, 0, 58, false, &FloatingIslands},
    {"Decor08_Lighthouse", {24, -8, 142}, -20, 95, true, &Lighthouse},
    {"Decor09_Bridge", {-12, -7, 132}, 0, 50, false, &Bridge},
    {"Decor10_CastleTower", {-27, -6, 172}, 20, 105, true, &CastleTower},
    {"Decor11_FerrisWheel", {27, -5, 202}, -15, 105, true, &FerrisWheel},
    {"Decor12_Rainbow", {0, -14, 218}, 0, 108, false, &Rainbow},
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
        Parts parts{w, body, looks, p.landmark ? looks.solidFar : looks.solid};
        p.build(parts);
        parts.Finish();
        out.push_back(root);
    }
    return out;
}

}  // namespace Decorations
