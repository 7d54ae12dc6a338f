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

TEST_F(ModelPreviewTest, APageOfSixteenRedrawsAQuarterEachFrameAndEveryOneInTurn) {
    for (int i = 0; i < 16; ++i) Add({196, 196}, {float(i % 4) * 220 - 330, float(i / 4) * 220});
    Frame();
    EXPECT_EQ(Drawn(), 16);  // new pictures are drawn at once
    Frame();                 // laid out: each takes a tile of its size and draws again
    for (ModelPreview* p : previews) EXPECT_EQ(p->tileSide(), 112);
    std::vector<int> last(16, 0);
    for (int f = 1; f <= 60; ++f) {
        Frame();
        EXPECT_LE(Drawn(), 4) << "frame " << f;
        for (size_t i = 0; i < previews.size(); ++i) {
            if (ModelPreview::Views()[i]->visible) last[i] = f;
            // All start together, so the last ones wait up to a second period once.
            EXPECT_LE(f - last[i], 8) << "preview " << i << " waits too long";
        }
    }
}

TEST_F(ModelPreviewTest, HiddenPreviewsDrawNothingAndComeBackAtOnce) {
    ModelPreview* p = Add({196, 196});
    auto* group = p->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_GE(DrawnOver(2), 1);
    group->alpha = 0;
    Frame();  // the interface pass sees the new alpha after the frame's updates
    EXPECT_EQ(DrawnOver(6), 0);
    group->alpha = 1;
    EXPECT_EQ(DrawnOver(2), 1);  // a picture at once, not at its next turn
    // The shop removes every stage when it closes: the preview builds its own again.
    // Its regular turn is four frames away, so a picture within two is the rebuilt stage's.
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
