/*
 * Checks the text made from a rank, and that a racer's label animates only when the rank differs
 * from the last one set.
 */
#include "race/ranking.h"

#include "platform/tween/shortcuts.h"
#include "race_fixture.h"

namespace {

TEST(RankingTest, OnlyOneTwoAndThreeHaveTheirOwnSuffix) {
    // The suffix depends on the whole number, not its last digit, so 22 gives "22th".
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                                 {4, "4th"},   {11, "11th"}, {12, "12th"},
                                                 {13, "13th"}, {22, "22th"}, {0, "0th"}};
    for (auto [rank, text] : cases) EXPECT_EQ(Ranking::GetRankString(rank), text);
}

class RankingLabelTest : public RaceTest {};

TEST_F(RankingLabelTest, LabelPopsOnlyWhenTheRankChanges) {
    StartRace();
    rt::SceneObject* o = world().CreateObject("Racer");
    Ranking* r = o->AddComponent<Ranking>();
    rt::Text* label = world().CreateObject("Rank", o)->AddComponent<rt::Text>();
    r->textUI = label;
    r->SetText(2);
    EXPECT_EQ(label->text, "2nd");
    EXPECT_TRUE(rt::IsTweening(label->transform()));
    // Half a second lets the first pop end, so a tween seen later can only come from a later
    // SetText.
    StepSeconds(0.5);
    EXPECT_FALSE(rt::IsTweening(label->transform()));
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.0f);
    r->SetText(2);
    EXPECT_FALSE(rt::IsTweening(label->transform()));
    r->SetText(1);
    EXPECT_TRUE(rt::IsTweening(label->transform()));
    EXPECT_EQ(r->last_rank, 1);
}

}  // namespace
