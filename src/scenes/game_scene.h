#pragma once
// Scene 1: one run. For now only its run controller; the gameplay, menus and camera join it.
namespace rt {
class World;
}

namespace GameScene {
constexpr int kBuildIndex = 1;
void Build(rt::World& w);
}  // namespace GameScene
