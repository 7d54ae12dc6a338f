// One family for every text a player reads: every label of the game scene, its popups and
// its race and challenge screens included, is set in the display face.
#include <gtest/gtest.h>

#include <vector>

#include "../gameplay/run_fixture.h"
#include "platform/ui/text.h"

namespace {

class DisplayFaceTest : public RunTest {};

TEST_F(DisplayFaceTest, EveryLabelOfTheGameSceneUsesTheDisplayFace) {
    ReadyToStart();
    int labels = 0;
    bool noThanks = false, players = false;
    for (rt::SceneObject* root : world().roots()) {
        if (root->isTemplate()) continue;
        std::vector<rt::Text*> texts;
        root->GetComponentsInChildren(texts, true);
        for (rt::Text* t : texts) {
            ++labels;
            noThanks = noThanks || t->gameObject()->name == "ButtonNoThanks";
            players = players || t->gameObject()->name == "TextNumberOfRacers";
            EXPECT_EQ(t->font, "Display") << t->gameObject()->name << " \"" << t->text << "\"";
        }
    }
    EXPECT_GT(labels, 50);
    EXPECT_TRUE(noThanks);
    EXPECT_TRUE(players);
}

}  // namespace
