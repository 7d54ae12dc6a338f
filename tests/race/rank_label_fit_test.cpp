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

}  // namespace
