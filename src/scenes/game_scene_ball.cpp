#include "scenes/game_scene_ball.h"

#include "economy/character_shop_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/runtime/world.h"

namespace {

// The ball is one unit across: landing and perfect radii of the platforms are set against it.
constexpr float kBallRadius = 0.5f;
constexpr rt::Color kBallColor = rt::Color::Hex(0xfff4e0);
constexpr rt::Color kShadowColor = rt::Color::Hex(0x000000, 0.28f);
// The shadow rests 0.618 under the platform top at scale 0.08 (the jump pulses that scale), so
// its mesh is drawn large: 0.08 x 7 gives a shadow a little wider than the ball.
constexpr float kShadowRadius = 7;
constexpr float kShadowRestY = -0.618f;
constexpr float kShadowRestScale = 0.08f;

}  // namespace

namespace GameScene {

BallParts BuildBall(rt::World& w) {
    BallParts b;
    b.body = w.CreateObject("Player");
    b.sphere = w.CreateObject("PlayerSphere", b.body);
    b.character = w.CreateObject("CharacterHolder", b.sphere);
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
    return b;
}

}  // namespace GameScene
