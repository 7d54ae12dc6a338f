/*
 * Checks how platforms share one skin material and when one gets a colour of its own. The fixture
 * gives three pooled discs the same SkinMaterial; the tests then change that material, recolour
 * one disc or fade two of them, and compare material pointers as well as drawn colours.
 */
#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "level/formula_helper.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/runtime/time.h"

namespace {

class PlatformMaterialTest : public GameTest {
  protected:
    void SetUp() override {
        StartToGameScene();
        shared = std::make_shared<SkinMaterial>();
        shared->color = rt::Color(0.2f, 0.4f, 0.6f);
        for (int i = 0; i < 3; ++i) {
            Platform* p = PoolManager::instance->platforms[size_t(i)];
            // The discs are taken straight from the pool's list, not through its getter, so they
            // have to be switched on here.
            p->gameObject()->SetActive(true);
            p->SetMaterial(shared);
            road.push_back(p);
        }
    }
    static rt::Color DrawnColour(Platform* p) {
        // Reads the material on the cylinder's renderer, so the tests see the colour that is drawn
        // and not just what the platform reports.
        return p->m_renderer_cylinder()->sharedMaterial()->color;
    }
    SkinMaterialPtr shared;
    std::vector<Platform*> road;
};

TEST_F(PlatformMaterialTest, TheRoadSharesOneMaterialSoOneColourChangeReachesEveryDisc) {
    for (Platform* p : road) EXPECT_EQ(p->GetMaterial(), shared.get());
    shared->color = rt::Color(1, 0, 0);
    for (Platform* p : road) EXPECT_EQ(DrawnColour(p), rt::Color(1, 0, 0));
}

TEST_F(PlatformMaterialTest, ADiscWithItsOwnColourLeavesTheOthersAndKeepsOneCopy) {
    road[0]->SetColor(rt::Color(0, 1, 0));
    EXPECT_EQ(DrawnColour(road[0]), rt::Color(0, 1, 0));
    EXPECT_EQ(DrawnColour(road[1]), rt::Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(shared->color, rt::Color(0.2f, 0.4f, 0.6f));

    // Back on the shared look and coloured again: the same copy is reused, not a new one.
    SkinMaterial* own = road[0]->GetMaterial();
    // The pointer to the disc's own material was kept above, so the second SetColor can be shown
    // to bring back that very object.
    road[0]->SetMaterial(shared);
    EXPECT_EQ(road[0]->GetMaterial(), shared.get());
    road[0]->SetColor(rt::Color(0, 0, 1));
    EXPECT_EQ(road[0]->GetMaterial(), own);
    EXPECT_EQ(shared->color, rt::Color(0.2f, 0.4f, 0.6f));
}

TEST_F(PlatformMaterialTest, AColourChangeFadesEachDiscOnItsOwnThenHandsBackTheSharedOne) {
    GlobalVariable::currentSpeedBounceInSeconds = GlobalVariable::defaultSpeedBounceInSeconds;
    const rt::Color before = shared->color;
    road[0]->DOAnimMaterialColor(rt::Color(1, 1, 0), 0, shared);
    // The second argument staggers the fades: the disc given 0 starts at once, while the one given
    // 8 has not begun after half a ratioSpeed() unit.
    road[1]->DOAnimMaterialColor(rt::Color(1, 1, 0), 8, shared);
    app->StepSeconds(GlobalVariable::ratioSpeed() * 0.5);
    // The first is on its way, the second still waits its turn, the shared look is untouched.
    EXPECT_NE(DrawnColour(road[0]), before);
    EXPECT_EQ(DrawnColour(road[1]), before);
    EXPECT_EQ(shared->color, before);
    app->StepSeconds(GlobalVariable::ratioSpeed() * 2);
    // By 2.5 units both fades are over, and the pointer check shows that each disc has dropped its
    // own material for the one passed in.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(road[size_t(i)]->GetMaterial(), shared.get());
}

}  // namespace
