#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "gl_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace rt {
namespace {

class RenderFrames : public testing::GlFixture {
  protected:
    Camera* MakeCamera(Color bg) {
        auto* o = world_.CreateObject("Camera");
        o->transform().SetPosition({0, 0, -5});
        auto* cam = o->AddComponent<Camera>();
        cam->backgroundColor = bg;
        return cam;
    }
    void MakeLight() {
        auto* o = world_.CreateObject("Light");
        o->transform().SetEulerAngles({50, 30, 0});
        o->AddComponent<Light>();
    }
    MeshRenderer* MakeDisc(Vec3 at, Color c) {
        auto* o = world_.CreateObject("Disc");
        o->transform().SetPosition(at);
        // Stand it up so the camera sees its face.
        o->transform().SetEulerAngles({-90, 0, 0});
        return o->AddComponent<MeshRenderer>(shapes::Disc(1, 0.2f), Material::Make(c));
    }
};

TEST_F(RenderFrames, BackgroundAndLitDiscInTheCentre) {
    MakeCamera(Color(0, 0, 1));
    MakeLight();
    MakeDisc({0, 0, 0}, Color(1, 0, 0));
    Frame();
    Color corner = Pixel(1, 1);
    EXPECT_LT(corner.r, 0.05f);
    EXPECT_GT(corner.b, 0.95f);
    Color centre = Pixel(w_ / 2, h_ / 2);
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_EQ(Pixel(w_ / 2, h_ / 2).a, 1.0f);
}

TEST_F(RenderFrames, PositiveXIsOnTheRightOfTheScreen) {
    MakeCamera(Color::Black());
    auto* r = MakeDisc({1.2f, 0, 0}, Color(0, 1, 0));
    r->sharedMaterial()->lit = false;
    Frame();
    EXPECT_GT(Pixel(w_ * 3 / 4, h_ / 2).g, 0.9f);
    EXPECT_LT(Pixel(w_ / 4, h_ / 2).g, 0.1f);
}

TEST_F(RenderFrames, FarObjectsTakeTheFogColourSetAtRunTime) {
    MakeCamera(Color::Black());
    auto* near = MakeDisc({0, -1.2f, 0}, Color(1, 0, 0));
    auto* far = MakeDisc({0, 60, 200}, Color(1, 0, 0));
    near->sharedMaterial()->lit = false;
    far->sharedMaterial()->lit = false;
    far->transform()->SetLocalScale({40, 40, 40});
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 100;
    RenderSettings::fogColor = Color(0, 1, 0);
    Frame();
    Color farPx = Pixel(w_ / 2, h_ * 3 / 4);
    EXPECT_GT(farPx.g, 0.9f);
    EXPECT_LT(farPx.r, 0.1f);
    Color nearPx = Pixel(w_ / 2, h_ / 2 - 12);
    EXPECT_GT(nearPx.r, 0.9f);

    RenderSettings::fogColor = Color(0, 0, 1);
    Frame();
    EXPECT_GT(Pixel(w_ / 2, h_ * 3 / 4).b, 0.9f);
}

TEST_F(RenderFrames, DeactivatedRenderersAreNotDrawn) {
    MakeCamera(Color::Black());
    auto* r = MakeDisc({0, 0, 0}, Color(1, 1, 1));
    r->sharedMaterial()->lit = false;
    r->gameObject()->SetActive(false);
    Frame();
    EXPECT_LT(Pixel(w_ / 2, h_ / 2).r, 0.05f);
    r->gameObject()->SetActive(true);
    Frame();
    EXPECT_GT(Pixel(w_ / 2, h_ / 2).r, 0.9f);
}

TEST_F(RenderFrames, InterfaceIsDrawnOverTheScene) {
    MakeCamera(Color::Black());
    draw2d::SetInterfaceHook([] {
        draw2d::DrawRect({0, 0, 20, 20}, Color(1, 1, 0));
        draw2d::PushClip({40, 0, 10, 10});
        draw2d::DrawRect({30, 0, 30, 30}, Color(0, 1, 1));
        draw2d::PopClip();
    });
    Frame();
    draw2d::SetInterfaceHook(nullptr);
    Color c = Pixel(10, 10);
    EXPECT_GT(c.r, 0.9f);
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.b, 0.1f);
    EXPECT_GT(Pixel(45, 5).b, 0.9f);   // inside the clip
    EXPECT_LT(Pixel(35, 5).b, 0.1f);   // clipped away
    EXPECT_LT(Pixel(45, 15).b, 0.1f);  // above the clip
}

TEST_F(RenderFrames, FillAmountsCutShapesFromTheirOrigin) {
    MakeCamera(Color::Black());
    draw2d::SetInterfaceHook([] {
        using namespace draw2d;
        // A quarter, clockwise from the bottom: the lower-left quadrant.
        DrawCircle({32, 70}, 20, Color(1, 0, 0), {FillMethod::Radial360, 0.25f, 0, true});
        // Left half of a bar.
        DrawRoundedRect({2, 10, 60, 20}, 4, Color(0, 1, 0), {FillMethod::Horizontal, 0.5f, 0});
    });
    Frame();
    draw2d::SetInterfaceHook(nullptr);
    EXPECT_GT(Pixel(24, 62).r, 0.9f);  // lower left
    EXPECT_LT(Pixel(40, 62).r, 0.1f);  // lower right
    EXPECT_LT(Pixel(24, 78).r, 0.1f);  // upper left
    EXPECT_GT(Pixel(15, 20).g, 0.9f);
    EXPECT_LT(Pixel(50, 20).g, 0.1f);
}

TEST_F(RenderFrames, ScreenshotIsAnOpaquePng) {
    MakeCamera(Color(0.2f, 0.4f, 0.6f));
    // Translucent interface leaves alpha below one in the framebuffer.
    draw2d::SetInterfaceHook([] { draw2d::DrawRect({0, 0, 64, 96}, Color(1, 1, 1, 0.5f)); });
    std::string path = ::testing::TempDir() + "/shot.png";
    std::remove(path.c_str());
    renderer_->RequestScreenshot(path);
    Frame();
    draw2d::SetInterfaceHook(nullptr);
    EXPECT_FALSE(renderer_->screenshotPending());
    std::ifstream f(path, std::ios::binary);
    ASSERT_TRUE(f.good());
    char sig[8] = {};
    f.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_EQ(Pixel(5, 5).a, 1.0f);
}

}  // namespace
}  // namespace rt
