#pragma once
// Scene 1: one run. The ball, the camera with its light, fog and sky, the run controller, the
// menu canvas and the continue popup; each area has its own builder (game_scene_*.h).
namespace rt {
class World;
}

namespace GameScene {
constexpr int kBuildIndex = 1;
// Builds the whole scene; works headless too (components exist, nothing draws).
void Build(rt::World& w);
// The same scene without the run (tests of other parts): the ball has no player and the
// controller is inert.
void BuildWithoutRun(rt::World& w);
// The run controller and its road formulas without the ball: nothing plays by itself.
void BuildRoad(rt::World& w);
}  // namespace GameScene
