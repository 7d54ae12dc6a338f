#include "race/rank_label_fit.h"

#include <cmath>

#include "platform/runtime/world.h"
#include "race_fixture.h"
#include "scenes/templates/bot_template.h"

namespace {

class RankLabelFitTest : public RaceTest {
  protected:
    // A bot from the scene's own template, with its label `depth` in front of the camera.
    rt::TextMesh* LabelAtDepth(float depth) {
        if (!bot_) {
            rt::SceneObject* tpl = Templates::Bot(world());
            bot_ = world().Instantiate(tpl);
        }
        rt::SceneObject* rank = bot_->Find("Rank");
        const float up = rank->transform().localPosition().y;
        bot_->transform().SetPosition({0.5f, -up, depth});
        app->Step();
        return rank->GetComponent<rt::TextMesh>();
    }
    // Height of one em of the label on the screen, in pixels.
    float EmPixels(const rt::TextMesh* m) {
        const rt::Camera* cam = RaceScene::camera->GetComponent<rt::Camera>();
        const rt::Vec3 p = m->transform()->position();
        const float h = m->characterSize * m->transform()->lossyScale().y;
        return cam->WorldToScreenPoint(p + rt::Vec3{0, h / 2, 0}).y -
               cam->WorldToScreenPoint(p - rt::Vec3{0, h / 2, 0}).y;
    }
    rt::SceneObject* bot_ = nullptr;
};

TEST_F(RankLabelFitTest, ALabelNearTheCameraNeverGrowsPastItsSizeAtTheFullSizeDepth) {
    StartRace();
    ASSERT_TRUE(gm());
    EXPECT_EQ(LabelAtDepth(14)->color.a, 0) << "no rank on the start line, before the run";
    gm()->gameIsStarted = true;
    const float atFull = EmPixels(LabelAtDepth(RankLabelFit::kFullSizeDepth));
    ASSERT_GT(atFull, 0);
    const float atBall = EmPixels(LabelAtDepth(14));
    struct Case {
        float depth;
        bool shown;
    };
    for (Case c :
         {Case{0.35f, false}, {1, false}, {2.5f, true}, {3, true}, {5, true}, {7.9f, true}}) {
        const rt::TextMesh* m = LabelAtDepth(c.depth);
        EXPECT_LE(EmPixels(m), atFull * 1.001f) << c.depth;
        EXPECT_EQ(m->color.a > 0, c.shown) << c.depth;
        EXPECT_EQ(m->outlineColor.a > 0, c.shown) << c.depth;
    }
    // Beside the ball and beyond it, the label is as it always was.
    const rt::TextMesh* far = LabelAtDepth(14);
    EXPECT_FLOAT_EQ(far->transform()->lossyScale().y, 1);
    EXPECT_FLOAT_EQ(far->color.a, 1);
    EXPECT_FLOAT_EQ(far->outlineColor.a, 0.8f);
    EXPECT_FLOAT_EQ(EmPixels(far), atBall);
}

// Two bots one behind the other on the screen: their labels would stack ("3rd" over "2nd"),
// so the farther one gives way until they part.
TEST_F(RankLabelFitTest, OfTwoLabelsDrawnOverEachOtherTheFartherGivesWay) {
    StartRace();
    ASSERT_TRUE(gm());
    gm()->gameIsStarted = true;
    rt::TextMesh* near = LabelAtDepth(12);
    near->text = "2nd";
    rt::SceneObject* other = world().Instantiate(Templates::Bot(world()));
    rt::SceneObject* rank = other->Find("Rank");
    rt::TextMesh* far = rank->GetComponent<rt::TextMesh>();
    far->text = "3rd";
    const float up = rank->transform().localPosition().y;
    struct Case {
        float x, depth;
        bool farShown;
    };
    for (Case c : {Case{0.5f, 16, false}, {0.9f, 18, false}, {6, 16, true}}) {
        other->transform().SetPosition({c.x, -up, c.depth});
        app->Step();
        EXPECT_EQ(far->color.a > 0, c.farShown) << c.x << " " << c.depth;
        EXPECT_GT(near->color.a, 0) << "the nearer label stays";
    }
}

}  // namespace
