#include "scenes/game_scene_ball.h"

#include "economy/character_shop_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/ghost.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/world.h"

namespace {

// The ball is one unit across: landing and perfect radii of the platforms are set against it.
constexpr float kBallRadius = 0.5f;
constexpr rt::Color kBallColor = rt::Color::Hex(0xfff4e0);
constexpr rt::Color kShadowColor = rt::Color::Hex(0x000000, 0.28f);
// The shadow rests on the platform top at scale 0.08 (the jump pulses that scale), so its mesh
// is drawn large: 0.08 x 7 gives a shadow a little wider than the ball.
constexpr float kShadowRadius = 7;
constexpr float kShadowRestY = -GameManager::kShadowDepth;
constexpr float kShadowRestScale = 0.08f;
// The ghost: the ball's size, pale and see-through, so the real ball always reads first.
constexpr rt::Color kGhostColor = rt::Color::Hex(0xcfe8ff, 0.38f);
// The race boost lasts 2.3 s (0.3 s at full speed, 2 s easing back): so does its effect.
constexpr float kSpeedUpSeconds = 2.3f;

struct SpeedUpLook {
    rt::Color trailA, trailB, streakA, streakB;
};
// Saturated and blended over what is behind (a glow would vanish into the pale sky): gold by
// day, a cool cyan by night.
const SpeedUpLook kSpeedUpDay{rt::Color::Hex(0xFFD23C, 0.9f), rt::Color::Hex(0xFF7A3D, 0.9f),
                              rt::Color::Hex(0xFFFFFF, 0.95f), rt::Color::Hex(0xFFE98A, 0.95f)};
const SpeedUpLook kSpeedUpNight{rt::Color::Hex(0x7BDFFF, 0.9f), rt::Color::Hex(0x3D7BFF, 0.9f),
                                rt::Color::Hex(0xFFFFFF, 0.95f), rt::Color::Hex(0xB8F0FF, 0.95f)};

rt::ParticleSystem* SpeedUpSystem(rt::SceneObject* o) {
    auto* ps = o->AddComponent<rt::ParticleSystem>();
    ps->duration = kSpeedUpSeconds;
    ps->burstCount = 0;
    ps->playOnEnable = true;
    ps->blend = rt::BlendMode::Transparent;
    return ps;
}

// A glowing trail left where the ball passed, and thin streaks flying back from it.
rt::SceneObject* SpeedUpEffect(rt::World& w, rt::SceneObject* body, const char* name,
                               const SpeedUpLook& look) {
    rt::SceneObject* fx = w.CreateObject(name, body);
    rt::SceneObject* trailObj = w.CreateObject("Trail", fx);
    auto* trail = SpeedUpSystem(trailObj);
    trail->maxParticles = 128;
    trail->rateOverTime = 110;
    trail->shapeRadius = kBallRadius * 0.6f;
    trail->startSpeedMin = 0;
    trail->startSpeedMax = 0.3f;
    trail->startLifetimeMin = 0.3f;
    trail->startLifetimeMax = 0.45f;
    trail->startSizeMin = 0.8f;
    trail->startSizeMax = 1.0f;
    trail->endSizeFactor = 0.1f;
    trail->startColorA = look.trailA;
    trail->startColorB = look.trailB;

    rt::SceneObject* streakObj = w.CreateObject("Streaks", fx);
    streakObj->transform().SetLocalEulerAngles({-90, 0, 0});  // the cone opens backwards
    auto* streaks = SpeedUpSystem(streakObj);
    streaks->maxParticles = 64;
    streaks->rateOverTime = 45;
    streaks->shape = rt::EmitShape::Cone;
    streaks->coneAngle = 18;
    streaks->shapeRadius = kBallRadius * 1.1f;
    streaks->startSpeedMin = 6;
    streaks->startSpeedMax = 10;
    streaks->startLifetimeMin = 0.2f;
    streaks->startLifetimeMax = 0.35f;
    streaks->startSizeMin = 0.12f;
    streaks->startSizeMax = 0.22f;
    streaks->endSizeFactor = 0.4f;
    streaks->startColorA = look.streakA;
    streaks->startColorB = look.streakB;
    fx->SetActive(false);
    return fx;
}

}  // namespace

namespace GameScene {

BallParts BuildBall(rt::World& w) {
    BallParts b;
    b.body = w.CreateObject("Player");
    b.sphere = w.CreateObject("PlayerSphere", b.body);
    // The body sits at the disc's top when it lands; the visible ball rests on the disc, one
    // radius higher, so squash and stretch of the sphere pivot on the point of contact.
    rt::SceneObject* lift = w.CreateObject("BallLift", b.sphere);
    lift->transform().SetLocalPosition({0, kBallRadius, 0});
    b.character = w.CreateObject("CharacterHolder", lift);
    // The built-in ball; the shop's applier hides it under any other character it puts here.
    auto* shop = b.character->AddComponent<CharacterShopManager>();
    shop->defaultRenderer = b.character->AddComponent<rt::MeshRenderer>(
        rt::shapes::Sphere(kBallRadius, 16, 24), rt::Material::Make(kBallColor));

    b.shadow = w.CreateObject("PlayerShadow", b.body);
    b.shadow->transform().SetLocalPosition({0, kShadowRestY, 0});
    b.shadow->transform().SetLocalScale(rt::Vec3::One() * kShadowRestScale);
    auto shadowMat = rt::Material::Make(kShadowColor, false, rt::BlendMode::Transparent);
    shadowMat->fog = false;
    b.shadow->AddComponent<rt::MeshRenderer>(rt::shapes::Disc(kShadowRadius, 0.02f, 32), shadowMat);
    // On the body, not the sphere: a reload's sphere gives way to the kept one.
    b.speedUpNormal = SpeedUpEffect(w, b.body, "SpeedUpParticleNORMAL", kSpeedUpDay);
    b.speedUpNight = SpeedUpEffect(w, b.body, "SpeedUpParticleNIGHT", kSpeedUpNight);
    return b;
}

void BuildGhost(rt::World& w) {
    rt::SceneObject* o = w.CreateObject("GhostOfBestRun");
    o->AddComponent<GhostRecorder>();
    auto* ghost = o->AddComponent<GhostBall>();
    ghost->look = w.CreateObject("GhostBall", o);
    auto mat = rt::Material::Make(kGhostColor, true, rt::BlendMode::Transparent);
    ghost->look->AddComponent<rt::MeshRenderer>(rt::shapes::Sphere(kBallRadius, 16, 24), mat);
    ghost->look->SetActive(false);
}

}  // namespace GameScene
