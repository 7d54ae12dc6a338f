/*
 * Registers the character models in a started race, loads each one back by its path, and checks
 * that the path ends in the object's name and that no two models share both colour set and part
 * count.
 */
#include "scenes/characters.h"

#include <set>
#include <tuple>

#include "../race/race_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "race/bot_skin.h"

namespace {

class CharactersTest : public RaceTest {
  protected:
    void TearDown() override {
        // Emptied before the base teardown, while the world the models were registered with is
        // still up.
        CharacterResources::Clear();
        RaceTest::TearDown();
    }
};

// What the eye tells apart: the colours and the number of parts.
std::tuple<std::set<uint32_t>, size_t> Look(rt::SceneObject* m) {
    std::vector<rt::MeshRenderer*> parts;
    m->GetComponentsInChildren(parts, true);
    std::set<uint32_t> colours;
    for (auto* r : parts) {
        const rt::Color c = r->sharedMaterial()->color;
        // Packed as 0xRRGGBB with fractions cut off: a channel of 0.5 gives 127.
        colours.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
    }
    return {colours, parts.size()};
}

TEST_F(CharactersTest, EveryModelIsRegisteredUnderItsPathAndLooksDifferent) {
    StartRace();
    Characters::RegisterAll(world());
    ASSERT_GE(Characters::kNames.size(), 6u);
    std::set<std::tuple<std::set<uint32_t>, size_t>> looks;
    for (const std::string& path : Characters::Paths()) {
        rt::SceneObject* m = CharacterResources::Load(path);
        ASSERT_NE(m, nullptr) << path;
        EXPECT_EQ(path, "_Characters/" + m->name);
        looks.insert(Look(m));
    }
    // The set drops equal looks, so two models alike leave it one short.
    EXPECT_EQ(looks.size(), Characters::kNames.size());
    EXPECT_EQ(CharacterResources::Load("_Characters/missing"), nullptr);
}

}  // namespace
