#include "scenes/templates/platform_template.h"

#include "level/pickups.h"
#include "level/platform.h"
#include "level/platform_shop_manager.h"
#include "level/pool_manager_elements.h"
#include "level/splash.h"
#include "level/world_label.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/runtime/world.h"
#include "scenes/level_values.h"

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

namespace {
rt::SceneObject* Child(rt::SceneObject* parent, const char* name, rt::Vec3 pos = {},
                       bool active = true) {
    rt::SceneObject* o = parent->world().CreateObject(name, parent);
    o->transform().SetLocalPosition(pos);
    o->SetActive(active);
    return o;
}
SkinRenderer* Skin(rt::SceneObject* o, const char* material, rt::Color c) {
    auto* r = o->AddComponent<SkinRenderer>();
    auto m = std::make_shared<SkinMaterial>();
    m->name = material;
    m->color = c;
    r->SetSharedMaterial(m);
    return r;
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
}  // namespace

rt::SceneObject* Platform(rt::World& w) {
    LV::RegisterLayers();
    rt::SceneObject* root = Root(w, "Platform");
    auto* p = root->AddComponent<::Platform>();
    auto* shop = root->AddComponent<PlatformShopManager>();
    p->platformShopManager = shop;
    p->defaultScale = LV::defaultScale;
    p->defaultEffectScale = LV::defaultEffectScale;

    // The disc: a unit cylinder whose top sits at the platform's height; the landing ray
    // finds it on the platform layer, and its parent is the platform.
    rt::SceneObject* cube = Child(root, "Cube");
    cube->layer = LV::kLayerPlatform;
    cube->transform().SetLocalScale(LV::defaultScale);
    Cylinder(cube, 0.5f, 1, -0.5f, false);
    rt::SceneObject* skin = Child(cube, "00 - Default");
    shop->cylinders.emplace_back(Skin(skin, "Platform", rt::Color::Hex(0x4CC9F0)));
    p->cube = cube;

    p->splash = Child(root, "Splash", {0, 0.01f, 0}, false)->AddComponent<Splash>();
    p->flag = Child(root, "Flag", LV::kFlagPosition, false);
    Skin(p->flag.get(), "Flag", rt::Color::White());

    rt::SceneObject* jump = Child(root, "JumpEffect", {0, 0.02f, 0}, false);
    jump->transform().SetLocalScale(rt::Vec3::Zero());
    Skin(jump, "JumpEffect", {1, 1, 1, 0.3f});
    shop->perfectEffects.emplace_back(jump->GetComponent<SkinRenderer>());
    p->jumpEffect = jump;

    rt::SceneObject* targetEffect = Child(root, "SpritePerfectEffect", {0, 0.03f, 0}, false);
    Skin(Child(targetEffect, "Ring"), "PerfectEffect", {1, 1, 1, 0.6f});
    p->spritePerfectEffect = targetEffect;

    rt::SceneObject* letter = Child(root, "Bonus", {0, LV::kLetterHeight, 0}, false);
    letter->layer = LV::kLayerDiamond;  // the letter's own collider joins the pickups' layer
    p->bonus = letter->AddComponent<WorldLabel>();

    // Growth pickup: the landing ray takes it on the target layer.
    rt::SceneObject* growth = Child(root, "ParticleEffectScaleToPick", {}, false);
    rt::SceneObject* growthBody = Child(growth, "Pickup");
    growthBody->layer = LV::kLayerPerfect;
    Cylinder(growthBody, LV::kGrowthRadius, LV::kGrowthHeight, LV::kGrowthHeight / 2, true);
    Skin(growthBody, "Growth", rt::Color::Hex(0xFFD166));
    auto* pick = growthBody->AddComponent<ParticleEffectScaleToPick>();
    pick->parent = growth;
    pick->platformParent = p;
    p->particleEffectScaleToPick = growth;
    p->m_ParticleEffectScaleToPick = pick;

    // Perfect target: inner success disc above the forgiving outer ring.
    rt::SceneObject* target = Child(root, "SpritePerfect", {}, false);
    auto* sp = target->AddComponent<SpritePerfect>();
    sp->platformParent = p;
    sp->spritePerfectEffect = targetEffect;
    sp->spriteCircle = Child(target, "Circle", {0, 0.05f, 0});
    Skin(sp->spriteCircle.get(), "PerfectCircle", rt::Color::White());
    sp->spriteArrow = Child(target, "Arrow", {0, 0.05f, 0}, false);
    Skin(sp->spriteArrow.get(), "PerfectArrow", rt::Color::White());
    sp->sr = targetEffect->GetChild(0)->GetComponent<SkinRenderer>();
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

    rt::SceneObject* gem = Child(root, "Diamond", {0, LV::kDiamondHeight, 0}, false);
    gem->layer = LV::kLayerDiamond;
    auto* gemCollider = gem->AddComponent<rt::SphereCollider>();
    gemCollider->radius = LV::kDiamondRadius;
    gemCollider->isTrigger = true;
    Skin(gem, "Diamond", rt::Color::Hex(0x9BF6FF));
    auto* d = gem->AddComponent<Diamond>();
    d->platformParent = p;
    d->m_collider = gemCollider;
    p->diamond = d;
    p->diamondCollider = gemCollider;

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
    s->m_meshRenderer = Skin(body, "Spike", rt::Color::Hex(0xE63946));
    s->defaultScale = LV::kSpikeDefaultScale;
    p->spike = s;
    return root;
}

rt::SceneObject* DiamondBurst(rt::World& w) {
    rt::SceneObject* t = Root(w, "DiamondParticle");
    t->AddComponent<PoolManagerElementDiamondParticle>();
    Skin(t, "DiamondBurst", rt::Color::Hex(0x9BF6FF));
    return t;
}

rt::SceneObject* GrowthBurst(rt::World& w) {
    rt::SceneObject* t = Root(w, "ExplosionParticle");
    t->AddComponent<PoolManagerElementExplosionParticle>();
    for (int i = 0; i < LV::kExplosionSpheres; ++i)
        Skin(Child(t, "Sphere"), "ExplosionSphere", rt::Color::White());
    t->AddComponent<SphereExplosion>();
    return t;
}

rt::SceneObject* Confetti(rt::World& w) {
    rt::SceneObject* t = Root(w, "ExplosionConfettiParticle");
    t->AddComponent<PoolManagerElementExplosionConfetti>();
    Skin(t, "Confetti", rt::Color::White());
    return t;
}

}  // namespace Templates
