#include "scenes/templates/platform_template.h"

#include <cmath>
#include <memory>

#include "core/accessibility.h"
#include "economy/platform_shop_manager.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "level/pool_manager_elements.h"
#include "level/spin.h"
#include "level/splash.h"
#include "level/world_label.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/world.h"
#include "scenes/level_values.h"
#include "scenes/palettes.h"
#include "scenes/templates/platform_skins.h"
#include "scoring/bonus.h"

namespace LevelValues {
void RegisterLayers() {
    rt::Layers::SetName(kLayerPlatform, kLayerPlatformName);
    rt::Layers::SetName(kLayerEnemy, kLayerEnemyName);
    rt::Layers::SetName(kLayerDiamond, kLayerDiamondName);
    rt::Layers::SetName(kLayerPerfect, kLayerPerfectName);
}
}  // namespace LevelValues

namespace Templates {

namespace LV = LevelValues;
namespace S = rt::shapes;
using rt::Color;

namespace {

// --- looks ------------------------------------------------------------------------------
// One place for every colour of the road's furniture; the discs take the palettes.
const Color kDiamondColor = Color::Hex(0x3FE0FF);
const Color kSpikeColor = Color::Hex(0x2B2D42);  // recoloured against its disc when shown
const Color kTargetRing = Color::White();
const Color kTargetCentre = Color::Hex(0xFF3D68);
const Color kArrowColor = Color::White();
const Color kArrowRim = Color::Hex(0x1B2A4A, 0.45f);
const Color kGrowthColor = Color::Hex(0xFFC43D);
const Color kFlagCloth = Color::Hex(0xFF3D68);
const Color kFlagPole = Color::Hex(0xF4F4F8);
const Color kLetterColor = Color::Hex(0xFFD23C);
const Color kLetterOutline = Color::Hex(0x1B2A4A, 0.9f);

rt::SceneObject* Child(rt::SceneObject* parent, const char* name, rt::Vec3 pos = {},
                       bool active = true) {
    rt::SceneObject* o = parent->world().CreateObject(name, parent);
    o->transform().SetLocalPosition(pos);
    o->SetActive(active);
    return o;
}
rt::MaterialPtr Look(const char* name, Color c, bool lit = true,
                     rt::BlendMode blend = rt::BlendMode::Opaque) {
    auto m = rt::Material::Make(c, lit, blend);
    m->name = name;
    m->doubleSided = blend != rt::BlendMode::Opaque;
    return m;
}
SkinRenderer* Draw(rt::SceneObject* o, rt::MeshPtr mesh, rt::MaterialPtr m) {
    return o->AddComponent<rt::MeshRenderer>(std::move(mesh), std::move(m));
}
rt::CylinderCollider* Cylinder(rt::SceneObject* o, float radius, float height, float centreY,
                               bool trigger) {
    auto* c = o->AddComponent<rt::CylinderCollider>();
    c->radius = radius;
    c->height = height;
    c->center = {0, centreY, 0};
    c->isTrigger = trigger;
    return c;
}
rt::SceneObject* Root(rt::World& w, const char* name) {
    rt::SceneObject* t = w.CreateTemplate(name);
    t->DontDestroyOnLoad();
    return t;
}

// --- meshes -----------------------------------------------------------------------------
// Made once and shared by every pooled copy.

// Open tube, opaque at its foot and fading to nothing at its rim: the jump pulse.
rt::MeshPtr PulseMesh() {
    static rt::MeshPtr m = [] {
        auto t = std::make_shared<rt::Mesh>();
        t->name = "Pulse";
        constexpr int kSeg = 48;
        constexpr float kHeight = 0.35f;
        for (int i = 0; i <= kSeg; ++i) {
            const float a = 2 * rt::kPi * float(i) / float(kSeg);
            const rt::Vec3 n{rt::Cos(a), 0, rt::Sin(a)};
            const float u = float(i) / float(kSeg);
            t->vertices.push_back({n * 0.5f, n, {u, 0}, {1, 1, 1, 1}});
            t->vertices.push_back({n * 0.5f + rt::Vec3{0, kHeight, 0}, n, {u, 1}, {1, 1, 1, 0}});
        }
        for (int i = 0; i < kSeg; ++i) {
            const auto lo = uint16_t(i * 2), hi = uint16_t(i * 2 + 1), lo2 = uint16_t(i * 2 + 2),
                       hi2 = uint16_t(i * 2 + 3);
            t->indices.insert(t->indices.end(), {lo, hi, lo2, lo2, hi, hi2});
        }
        t->MarkChanged();
        return t;
    }();
    return m;
}

// Flat arrow lying on the disc, pointing down the road (+Z): the race mode's target.
rt::MeshPtr ArrowMesh() {
    static rt::MeshPtr m = [] {
        auto t = std::make_shared<rt::Mesh>();
        t->name = "Arrow";
        const rt::Vec3 up{0, 1, 0};
        const rt::Vec3 pts[] = {{0, 0, 0.55f},      {-0.45f, 0, 0.05f}, {-0.18f, 0, 0.05f},
                                {-0.18f, 0, -0.5f}, {0.18f, 0, -0.5f},  {0.18f, 0, 0.05f},
                                {0.45f, 0, 0.05f}};
        for (const auto& p : pts) t->vertices.push_back({p, up, {p.x + 0.5f, p.z + 0.5f}});
        // Head, then the stem as two triangles; counter-clockwise seen from above.
        t->indices = {0, 6, 1, 2, 5, 3, 3, 5, 4};
        t->MarkChanged();
        return t;
    }();
    return m;
}

// --- parts ------------------------------------------------------------------------------

void Disc(rt::SceneObject* root, ::Platform* p) {
    // The disc: a unit cylinder whose top sits at the platform's height; the landing ray
    // finds it on the platform layer, and its parent is the platform.
    rt::SceneObject* cube = Child(root, "Cube");
    cube->layer = LV::kLayerPlatform;
    cube->transform().SetLocalScale(LV::defaultScale);
    Cylinder(cube, 0.5f, 1, -0.5f, false);
    p->cube = cube;
}

void Effects(rt::SceneObject* root, ::Platform* p, PlatformShopManager* shop) {
    // The splash keeps its own height under this holder: just above the disc's top, so the
    // ring never flickers into it.
    rt::SceneObject* holder = Child(root, "SplashHolder", {0, 0.02f - Splash::kLocalY, 0});
    rt::SceneObject* splash = Child(holder, "Splash", {0, Splash::kLocalY, 0}, false);
    auto* ring = splash->AddComponent<rt::SpriteRenderer>();
    ring->shape = rt::SpriteShape::Ring;
    ring->facing = rt::SpriteFacing::Local;  // laid flat by its 90 degree turn
    ring->size = {1.6f, 1.6f};
    ring->color = {1, 1, 1, 0.8f};
    p->splash = splash->AddComponent<Splash>();

    rt::SceneObject* jump = Child(root, "JumpEffect", {0, 0.02f, 0}, false);
    jump->transform().SetLocalScale(rt::Vec3::Zero());
    auto pulse = Look("JumpEffect", {1, 1, 1, 0.55f}, false, rt::BlendMode::Transparent);
    // Every shop skin of the disc, each with its own pulse; the selected one shows.
    PlatformSkins::AddAll(p->cube.get(), jump, shop, Look("Platform", Palettes::DefaultPlatform()),
                          PulseMesh(), pulse);
    p->jumpEffect = jump;

    rt::SceneObject* targetEffect = Child(root, "SpritePerfectEffect", {0, 0.05f, 0}, false);
    Draw(Child(targetEffect, "Ring", {0, 0.04f, 0}), S::Ring(0.38f, 0.5f, 48),
         Look("PerfectEffect", {1, 1, 1, 0.7f}, false, rt::BlendMode::Additive));
    p->spritePerfectEffect = targetEffect;

    rt::SceneObject* flag = Child(root, "Flag", LV::kFlagPosition, false);
    auto cloth = Look("Flag", Color::White());
    cloth->doubleSided = true;
    Draw(flag, S::Flag(2.4f, 1.1f, 0.7f, kFlagPole, kFlagCloth), cloth);
    p->flag = flag;

    rt::SceneObject* letter = Child(root, "Bonus", {0, LV::kLetterHeight, 0}, false);
    letter->layer = LV::kLayerDiamond;  // the letter's own collider joins the pickups' layer
    auto* label = letter->AddComponent<WorldLabel>();
    label->characterSize = 1.3f;
    label->color = Accessibility::ColourSafe() ? Palettes::ColourSafeLetter() : kLetterColor;
    label->outlineWidth = 0.12f;
    label->outlineColor = kLetterOutline;
    label->faceCamera = true;
    p->bonus = label;
    // The ball takes the letter on its way down onto the disc: a column from the disc top up
    // through the letter, so the touch does not hang on where the arc crosses its height.
    auto* pickup = Cylinder(letter, LV::kLetterRadius, LV::kLetterHeight + LV::kLetterRadius,
                            (LV::kLetterHeight + LV::kLetterRadius) / 2 - LV::kLetterHeight, true);
    auto* bonus = letter->AddComponent<Bonus>();
    bonus->m_collider = pickup;
    bonus->restPosition = {0, LV::kLetterHeight, 0};
}

void Growth(rt::SceneObject* root, ::Platform* p) {
    // Growth pickup: the landing ray takes it on the target layer. A golden orb over a
    // glowing ring, nothing like the cyan diamond.
    rt::SceneObject* growth = Child(root, "ParticleEffectScaleToPick", {}, false);
    rt::SceneObject* growthBody = Child(growth, "Pickup");
    growthBody->layer = LV::kLayerPerfect;
    Cylinder(growthBody, LV::kGrowthRadius, LV::kGrowthHeight, LV::kGrowthHeight / 2, true);
    rt::SceneObject* halo = Child(growthBody, "Halo", {0, 0.03f, 0});
    Draw(halo, S::Ring(0.4f, LV::kGrowthRadius, 40),
         Look("GrowthHalo", {kGrowthColor.r, kGrowthColor.g, kGrowthColor.b, 0.85f}, false,
              rt::BlendMode::Transparent));
    auto* haloPulse = halo->AddComponent<Spin>();
    haloPulse->degreesPerSecond = 0;
    haloPulse->pulse = 0.12f;
    haloPulse->bobPeriod = 0.8f;
    rt::SceneObject* orb = Child(growthBody, "Orb", {0, 0.55f, 0});
    Draw(orb, S::Octahedron(0.5f), Look("Growth", kGrowthColor));
    orb->transform().SetLocalScale({0.45f, 0.45f, 0.45f});
    auto* orbSpin = orb->AddComponent<Spin>();
    orbSpin->degreesPerSecond = 180;
    orbSpin->bobHeight = 0.1f;
    orbSpin->pulse = 0.1f;
    rt::SceneObject* ring = Child(orb, "Ring");
    Draw(ring, S::Ring(0.75f, 0.95f, 32), Look("GrowthRing", Color::White(), false));
    ring->transform().SetLocalEulerAngles({70, 0, 0});
    auto* pick = growthBody->AddComponent<ParticleEffectScaleToPick>();
    pick->parent = growth;
    pick->platformParent = p;
    p->particleEffectScaleToPick = growth;
    p->m_ParticleEffectScaleToPick = pick;
}

void Target(rt::SceneObject* root, ::Platform* p) {
    // Perfect target: inner success disc above the forgiving outer ring. The bullseye's red
    // centre covers the success radius and its white ring the fail radius, so what the player
    // aims at is what counts.
    rt::SceneObject* target = Child(root, "SpritePerfect", {}, false);
    auto* sp = target->AddComponent<SpritePerfect>();
    sp->platformParent = p;
    sp->spritePerfectEffect = p->spritePerfectEffect;
    sp->spriteCircle = Child(target, "Circle", {0, 0.015f, 0});
    Draw(sp->spriteCircle.get(),
         S::Ring(LV::kPerfectSuccessRadius + 0.08f, LV::kPerfectFailRadius, 48),
         Look("PerfectRing", kTargetRing, false));
    Draw(Child(sp->spriteCircle.get(), "Centre", {0, 0.005f, 0}),
         S::Ring(0.001f, LV::kPerfectSuccessRadius, 40),
         Look("PerfectCentre", kTargetCentre, false));
    Draw(Child(sp->spriteCircle.get(), "Dot", {0, 0.01f, 0}), S::Ring(0.001f, 0.13f, 24),
         Look("PerfectDot", kTargetRing, false));
    sp->spriteArrow = Child(target, "Arrow", {0, 0.015f, 0}, false);
    Draw(sp->spriteArrow.get(), ArrowMesh(), Look("PerfectArrow", kArrowColor, false));
    // A soft dark rim under the arrow keeps it readable on the palest discs.
    rt::SceneObject* rim = Child(sp->spriteArrow.get(), "Rim", {0, -0.007f, 0});
    rim->transform().SetLocalScale({1.25f, 1, 1.2f});
    Draw(rim, ArrowMesh(), Look("PerfectArrowRim", kArrowRim, false, rt::BlendMode::Transparent));
    sp->sr = p->spritePerfectEffect->GetChild(0)->GetComponent<SkinRenderer>();
    rt::SceneObject* success = Child(target, "Success");
    success->layer = LV::kLayerPerfect;
    Cylinder(success, LV::kPerfectSuccessRadius, LV::kPerfectSuccessTop, LV::kPerfectSuccessTop / 2,
             true);
    success->AddComponent<SpritePerfectSuccess>()->spriteScale = sp;
    rt::SceneObject* fail = Child(target, "Fail");
    fail->layer = LV::kLayerPerfect;
    Cylinder(fail, LV::kPerfectFailRadius, LV::kPerfectFailTop, LV::kPerfectFailTop / 2, true);
    fail->AddComponent<SpritePerfectFail>()->spriteScale = sp;
    p->spritePerfect = sp;
}

void Gem(rt::SceneObject* root, ::Platform* p) {
    rt::SceneObject* gem = Child(root, "Diamond", {0, LV::kDiamondHeight, 0}, false);
    gem->layer = LV::kLayerDiamond;
    auto* gemCollider = gem->AddComponent<rt::SphereCollider>();
    gemCollider->radius = LV::kDiamondRadius;
    gemCollider->isTrigger = true;
    // The body spins and bobs on its own child, so the slide the game gives the diamond and
    // the idle motion never fight.
    rt::SceneObject* body = Child(gem, "Gem");
    body->transform().SetLocalScale({0.7f, 1.0f, 0.7f});
    Draw(body, S::Octahedron(0.5f),
         Look("Diamond",
              Accessibility::ColourSafe() ? Palettes::ColourSafeDiamond() : kDiamondColor));
    auto* spin = body->AddComponent<Spin>();
    spin->degreesPerSecond = 120;
    spin->bobHeight = 0.08f;
    auto* d = gem->AddComponent<Diamond>();
    d->platformParent = p;
    d->m_collider = gemCollider;
    p->diamond = d;
    p->diamondCollider = gemCollider;
}

void SpikeHazard(rt::SceneObject* root, ::Platform* p) {
    rt::SceneObject* spikeObject = Child(root, "Spike", {}, false);
    spikeObject->layer = LV::kLayerEnemy;
    auto* spikeCollider = Cylinder(spikeObject, LV::kSpikeColliderRadius, LV::kSpikeColliderHeight,
                                   LV::kSpikeColliderHeight / 2, true);
    rt::SceneObject* body = Child(spikeObject, "SpikeContainer");
    body->transform().SetLocalScale(LV::kSpikeDefaultScale);
    auto* s = spikeObject->AddComponent<Spike>();
    s->platformParent = p;
    s->m_collider = spikeCollider;
    s->spikeContainer = body;
    s->m_meshRenderer = Draw(body, S::Cone(0.5f, 1, 12), Look("Spike", kSpikeColor));
    s->defaultScale = LV::kSpikeDefaultScale;
    p->spike = s;
}

rt::ParticleSystem* Sparks(rt::SceneObject* o, int count, Color a, Color b) {
    auto* ps = o->AddComponent<rt::ParticleSystem>();
    ps->maxParticles = 48;
    ps->burstCount = count;
    ps->startColorA = a;
    ps->startColorB = b;
    return ps;
}

}  // namespace

rt::SceneObject* Platform(rt::World& w) {
    LV::RegisterLayers();
    rt::SceneObject* root = Root(w, "Platform");
    auto* p = root->AddComponent<::Platform>();
    auto* shop = root->AddComponent<PlatformShopManager>();
    p->platformShopManager = shop;
    p->defaultScale = LV::defaultScale;
    p->defaultEffectScale = LV::defaultEffectScale;
    Disc(root, p);
    Effects(root, p, shop);
    Growth(root, p);
    Target(root, p);
    Gem(root, p);
    SpikeHazard(root, p);
    return root;
}

rt::MaterialPtr JumpEffectMaterial(rt::SceneObject* platformTemplate) {
    auto* shop = platformTemplate ? platformTemplate->GetComponent<PlatformShopManager>() : nullptr;
    if (!shop || shop->perfectEffects.empty() || !shop->perfectEffects.front()) return nullptr;
    return shop->perfectEffects.front()->sharedMaterial();
}

rt::SceneObject* DiamondBurst(rt::World& w) {
    rt::SceneObject* t = Root(w, "DiamondParticle");
    auto* ps = Sparks(t, 16, kDiamondColor, Color::White());
    ps->startSpeedMin = 2;
    ps->startSpeedMax = 4.5f;
    ps->startLifetimeMin = 0.35f;
    ps->startLifetimeMax = 0.7f;
    ps->startSizeMin = 0.12f;
    ps->startSizeMax = 0.26f;
    ps->drag = 3;
    ps->endSizeFactor = 0.3f;
    ps->blend = rt::BlendMode::Additive;
    t->AddComponent<PoolManagerElementDiamondParticle>();
    return t;
}

rt::SceneObject* GrowthBurst(rt::World& w) {
    rt::SceneObject* t = Root(w, "ExplosionParticle");
    // Sparks: the pickup emits a handful itself when taken; the burst adds none of its own.
    auto* ps = Sparks(t, 0, kGrowthColor, Color::White());
    ps->shape = rt::EmitShape::Hemisphere;  // upwards, clear of the disc it bursts from
    ps->startSpeedMin = 2;
    ps->startSpeedMax = 4;
    ps->startSizeMin = 0.2f;
    ps->startSizeMax = 0.35f;
    ps->drag = 2;
    ps->endSizeFactor = 0.2f;
    ps->blend = rt::BlendMode::Additive;
    t->AddComponent<PoolManagerElementExplosionParticle>();
    auto ball = Look("ExplosionSphere", Color::White());
    for (int i = 0; i < LV::kExplosionSpheres; ++i) {
        rt::SceneObject* sphere = Child(t, "Sphere");
        sphere->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
        Draw(sphere, S::Sphere(0.5f, 8, 12), ball);
    }
    t->AddComponent<SphereExplosion>();
    return t;
}

rt::SceneObject* Confetti(rt::World& w) {
    rt::SceneObject* t = Root(w, "ExplosionConfettiParticle");
    // Three systems, so the pieces come in three clear colours rather than blends of two.
    int seed = 11;
    for (const auto& [from, to] : Palettes::ConfettiFor(Accessibility::ColourSafe())) {
        auto* ps = Sparks(Child(t, "Pieces"), 12, from, to);
        ps->shape = rt::EmitShape::Cone;
        ps->coneAngle = 40;
        ps->startSpeedMin = 4;
        ps->startSpeedMax = 7.5f;
        ps->startLifetimeMin = 0.9f;
        ps->startLifetimeMax = 1.5f;
        ps->startSizeMin = 0.12f;
        ps->startSizeMax = 0.22f;
        ps->gravity = 9;
        ps->drag = 1.2f;
        ps->endAlpha = 0.6f;
        ps->particleShape = rt::SpriteShape::Rect;
        ps->seed = uint32_t(seed += 7);
    }
    t->AddComponent<PoolManagerElementExplosionConfetti>();
    return t;
}

}  // namespace Templates
