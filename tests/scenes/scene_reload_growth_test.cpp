// The game scene is built again for every run: what it makes of lasting resources must not
// pile up over a long session.
#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "platform/render/draw2d_batch.h"

namespace {

class SceneReloadGrowthTest : public GameTest {};

size_t LiveTextures() {
    size_t n = 0;
    for (const auto& t : rt::draw2d::batch::AllTextures()) n += t.live;
    return n;
}

TEST_F(SceneReloadGrowthTest, ReloadingTheGameSceneMakesNoNewTextures) {
    StartToGameScene();
    world().scenes().LoadScene(1);
    app->StepSeconds(1);
    const size_t before = LiveTextures();
    for (int i = 0; i < 3; ++i) {
        world().scenes().LoadScene(1);
        app->StepSeconds(1);
    }
    EXPECT_EQ(LiveTextures(), before);
}

}  // namespace
