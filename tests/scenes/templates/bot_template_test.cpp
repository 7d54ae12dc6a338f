/*
 * Swaps the fixture's bots for ones made from the game's own bot template, then checks the model
 * each wears and the rank label above it. The characters must be registered and listed in allSkins
 * before InitRace places the bots.
 */
#include "scenes/templates/bot_template.h"

#include <algorithm>

#include "../../race/race_fixture.h"
#include "race/bot_skin.h"
#include "scenes/characters.h"

namespace {

class BotTemplateTest : public RaceTest {
  protected:
    // CharacterResources is static, so its contents would otherwise outlast this test's world.
    void TearDown() override {
        CharacterResources::Clear();
        RaceTest::TearDown();
    }
};

TEST_F(BotTemplateTest, APlacedBotWearsTheNextCharacterAndShowsItsRankAboveIt) {
    StartRace();
    Characters::RegisterAll(world());
    const auto paths = Characters::Paths();
    rm()->allSkins.assign(paths.begin(), paths.end());
    PoolManager* pm = PoolManager::instance;
    pm->botTemplate = Templates::Bot(world());
    // Bots made before the swap must not be reused: they are destroyed and the list emptied, so
    // that it keeps no pointers to them.
    for (Bot* b : pm->bots) world().Destroy(b->gameObject());
    pm->bots.clear();
    app->Step();

    InitRace(2);
    Bot* bot = BotWithIndex(1);
    ASSERT_NE(bot, nullptr);
    app->Step();
    rt::SceneObject* skin = bot->gameObject()->Find("SkinParent");
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->childCount(), 1);
    // The model's name lacks the folder prefix that the listed paths carry, so it is put back
    // before the lookup.
    const std::string worn = "_Characters/" + skin->GetChild(0)->name;
    EXPECT_NE(std::find(paths.begin(), paths.end(), worn), paths.end()) << worn;
    rt::SceneObject* otherSkin = BotWithIndex(0)->gameObject()->Find("SkinParent");
    ASSERT_EQ(otherSkin->childCount(), 1);
    EXPECT_NE(otherSkin->GetChild(0)->name, skin->GetChild(0)->name);  // handed out in turn
    EXPECT_NE(bot->gameObject()->name.find(" - Bot"), std::string::npos);
    Ranking* r = bot->gameObject()->GetComponent<Ranking>();
    ASSERT_TRUE(r->text3D);
    EXPECT_EQ(r->text3D->text, "1st");  // row 4 leads the ball and bot 0
    EXPECT_GT(r->text3D->transform()->position().y, bot->transform()->position().y + 1);
}

}  // namespace
