#include "platform/ui/model_preview.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_target_pool.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace rt::test {
namespace {

class ModelPreviewTest : public UiFixture {
  protected:
    SceneObject* model = nullptr;
    std::vector<ModelPreview*> previews;

    void SetUp() override {
        UiFixture::SetUp();
        model = world.CreateObject("Model");
        model->AddComponent<MeshRenderer>(shapes::Cylinder(0.5f, 0.2f, 12),
                                          std::make_shared<Material>());
        model->SetActive(false);
    }
    void TearDown() override { RenderTargetPool::Clear(); }
    ModelPreview* Add(Vec2 size, Vec2 pos = {}) {
        RectTransform* r = Element("Preview", canvas, size, pos);
        r->gameObject()->AddComponent<Image>();
        auto* p = r->gameObject()->AddComponent<ModelPreview>();
        p->SetModel(model);
        previews.push_back(p);
        return p;
    }
    int DrawnOver(int frames) {
        int n = 0;
        for (int f = 0; f < frames; ++f) {
            Frame();
            n += Drawn();
        }
        return n;
    }
    int Drawn() const {
        int n = 0;
        for (const PreviewView* v : ModelPreview::Views()) n += v->visible;
        return n;
    }
};

TEST_F(ModelPreviewTest, TileSidesFollowTheSizeOnScreenInFewSteps) {
    struct Case {
        float pixels;
        int cap, side;
    } cases[] = {{10, 192, 64},   {98, 192, 112},  {112, 192, 112}, {196, 192, 192},
                 {210, 384, 224}, {900, 384, 384}, {98, 40, 64}};
    for (const Case& c : cases)
        EXPECT_EQ(ModelPreview::TileSideFor(c.pixels, c.cap), c.side) << c.pixels;
}

TEST_F(ModelPreviewTest, APageOfSixteenRedrawsTogetherEveryFourthFrame) {
    for (int i = 0; i < 16; ++i) Add({196, 196}, {float(i % 4) * 220 - 330, float(i / 4) * 220});
    Frame();
    EXPECT_EQ(Drawn(), 16);  // new pictures are drawn at once
    Frame();                 // laid out: each takes a tile of its size and draws again
    for (ModelPreview* p : previews) EXPECT_EQ(p->tileSide(), 112);
    std::vector<int> redraws(16, 0);
    for (int f = 1; f <= 60; ++f) {
        Frame();
        const int n = Drawn();
        EXPECT_TRUE(n == 0 || n == 16) << "frame " << f << ": " << n << " drawn";
        for (size_t i = 0; i < previews.size(); ++i)
            redraws[i] += ModelPreview::Views()[i]->visible;
    }
    for (size_t i = 0; i < redraws.size(); ++i) EXPECT_EQ(redraws[i], 15) << "preview " << i;
}

TEST_F(ModelPreviewTest, HiddenPreviewsDrawNothingAndComeBackAtOnce) {
    ModelPreview* p = Add({196, 196});
    auto* group = p->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_GE(DrawnOver(2), 1);
    group->alpha = 0;
    Frame();  // the interface pass sees the new alpha after the frame's updates
    EXPECT_EQ(DrawnOver(6), 0);
    group->alpha = 1;
    EXPECT_GE(DrawnOver(2), 1);  // a picture at once, not at its next turn
    // The shop removes every stage when it closes: the preview builds its own again, and
    // draws it at once. Wait for a regular redraw first, so the next three frames are not.
    ASSERT_TRUE([&] {
        for (int f = 0; f < 8; ++f)
            if (DrawnOver(1)) return true;
        return false;
    }());
    for (SceneObject* r : world.roots())
        if (r->name == ModelPreview::kStageRootName) world.Destroy(r);
    EXPECT_EQ(DrawnOver(2), 1);
    ASSERT_NE(p->stage(), nullptr);
    p->gameObject()->SetActive(false);
    EXPECT_EQ(p->target(), 0u);
    EXPECT_TRUE(ModelPreview::Views().empty());
}

}  // namespace
}  // namespace rt::test
