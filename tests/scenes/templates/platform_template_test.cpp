#include "scenes/templates/platform_template.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../app/game_fixture.h"
#include "../../platform/render/gl_fixture.h"
#include "core/quivra_helper.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/window/screen.h"
#include "shell/do_hide_when_load_done.h"

namespace {

// Only for the shared offscreen context of the pixel tests.
struct Gl : rt::testing::GlFixture {
    using GlFixture::SharedWindow;
};

class PlatformLook : public GameTest {
  protected:
    void SetUp() override {
        if (!Gl::SharedWindow()) GTEST_SKIP() << "no GL ES 3.0 context in this environment";
        StartToGameScene();
        rt::Screen::SetSize(64, 96);
        renderer = std::make_unique<rt::Renderer>(world());
        ASSERT_TRUE(renderer->ok());
        // Our own view down the road, whatever the scene's camera is doing.
        const std::vector<rt::Camera*> scene = rt::Camera::allCameras();
        for (rt::Camera* c : scene) c->SetEnabled(false);
        rt::SceneObject* eye = world().CreateObject("TestEye");
        eye->transform().SetPosition({0, 3, 44});
        eye->transform().SetEulerAngles({20, 0, 0});
        eye->AddComponent<rt::Camera>()->backgroundColor = rt::Color::Black();
        // The scene-switch cover is still up this early; it is not what is looked at here.
        auto* cover =
            QuivraHelper::instance->gameObject()->GetComponentInChildren<DoHideWhenLoadDone>();
        ASSERT_TRUE(cover && cover->image);
        cover->image->SetEnabled(false);
    }
    void TearDown() override {
        renderer.reset();
        GameTest::TearDown();
    }
    std::unique_ptr<rt::Renderer> renderer;
};

TEST_F(PlatformLook, ALaidRoadShowsItsDiscColourInTheMiddleOfTheScreen) {
    // A colour nothing else in the scene has: unlit pure green, unfogged.
    auto road = rt::Material::Make(rt::Color(0, 1, 0), false);
    road->fog = false;
    for (int i = 0; i < 3; ++i) {
        Platform* p = PoolManager::instance->platforms[size_t(i)];
        p->gameObject()->SetActive(true);
        p->transform()->SetPosition({0, 0, 48 + 4.0f * float(i)});
        GlobalVariable::platformCount = i + 1;
        p->Init();
        p->SetMaterial(road);
    }
    app->Step();

    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(px, w, h));
    int green = 0, samples = 0;
    for (int y = h / 3; y < h * 2 / 3; y += 2)
        for (int x = w / 4; x < w * 3 / 4; x += 2) {
            const uint8_t* c = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            ++samples;
            if (c[0] < 40 && c[1] > 215 && c[2] < 40) ++green;
        }
    EXPECT_GT(green, samples / 4) << green << " of " << samples << " samples show the disc";
}

}  // namespace
