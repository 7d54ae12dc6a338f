#pragma once
// The mark a replay shows at the top of the screen, over every scene it goes through.
namespace rt {
class World;
}

namespace GameScene {
void BuildReplayMark(rt::World& w);
}
