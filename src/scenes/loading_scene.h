#pragma once
// Scene 0: the objects that live for the whole application (bootstrap with the cover, bus,
// build flags and cohort, pools) and the loader of the game scene.
namespace rt {
class World;
class SceneObject;
}  // namespace rt

namespace LoadingScene {
constexpr int kBuildIndex = 0;
void Build(rt::World& w);

// Pool templates; kept across loads so the pools can grow in any scene.
rt::SceneObject* MakePlatformTemplate(rt::World& w);
rt::SceneObject* MakeBotTemplate(rt::World& w);
rt::SceneObject* MakeTextScoreTemplate(rt::World& w);
rt::SceneObject* MakeDiamondParticleTemplate(rt::World& w);
rt::SceneObject* MakeExplosionParticleTemplate(rt::World& w);
rt::SceneObject* MakeConfettiTemplate(rt::World& w);
}  // namespace LoadingScene
