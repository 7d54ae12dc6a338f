/*
 * Draws small scenes through the real renderer and checks the colours of single pixels. Each test
 * places a camera and a few objects, calls Frame() to step the world and read the picture back,
 * then samples points where an object or the background must show. The picture is 64 by 96 with y
 * counted from the bottom, so its centre is (32, 48). Interface tests draw through a hook that the
 * renderer's frame calls, and they remove it again after reading.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "gl_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace rt {
namespace {

class RenderFrames : public testing::GlFixture {
  protected:
    Camera* MakeCamera(Color bg) {
        auto* o = world_.CreateObject("Camera");
        // Five units back on Z and unturned, the camera looks along +Z at the origin.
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
        // Each disc gets a material of its own, so a test can change it through sharedMaterial()
        // without touching another disc.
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
    // The light strikes the disc at a slant, so the red is only required to be clearly there, not
    // full.
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_EQ(Pixel(w_ / 2, h_ / 2).a, 1.0f);
}

TEST_F(RenderFrames, PositiveXIsOnTheRightOfTheScreen) {
    MakeCamera(Color::Black());
    auto* r = MakeDisc({1.2f, 0, 0}, Color(0, 1, 0));
    // Unlit, the disc shows its plain colour without any light in the scene, which allows the
    // strict limit of 0.9.
    r->sharedMaterial()->lit = false;
    Frame();
    EXPECT_GT(Pixel(w_ * 3 / 4, h_ / 2).g, 0.9f);
    EXPECT_LT(Pixel(w_ / 4, h_ / 2).g, 0.1f);
}

TEST_F(RenderFrames, FarObjectsTakeTheFogColourSetAtRunTime) {
    MakeCamera(Color::Black());
    auto* near = MakeDisc({0, -1.2f, 0}, Color(1, 0, 0));
    // At 205 units ahead of the camera it lies well past the fog's end at 100, while the near disc
    // at 5 hasn't reached the start at 10. The height of 60 puts it in the upper half of the
    // picture, and the scale of 40 makes it large enough to hit.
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

    // Only the setting changes between the two frames, so the renderer has to read it anew for
    // each one.
    RenderSettings::fogColor = Color(0, 0, 1);
    Frame();
    EXPECT_GT(Pixel(w_ / 2, h_ * 3 / 4).b, 0.9f);
}

TEST_F(RenderFrames, DeactivatedRenderersAreNotDrawn) {
    MakeCamera(Color::Black());
    auto* r = MakeDisc({0, 0, 0}, Color(1, 1, 1));
    r->sharedMaterial()->lit = false;
    r->gameObject()->SetActive(false);
    // The same object is switched off and on again, which shows that the renderer follows the
    // active state from frame to frame.
    Frame();
    EXPECT_LT(Pixel(w_ / 2, h_ / 2).r, 0.05f);
    r->gameObject()->SetActive(true);
    Frame();
    EXPECT_GT(Pixel(w_ / 2, h_ / 2).r, 0.9f);
}

TEST_F(RenderFrames, LightComesFromTheLightAndAmbient) {
    MakeCamera(Color::Black());
    auto* light = world_.CreateObject("Light");
    light->transform().SetEulerAngles({0, 0, 0});  // shining along +Z, into the disc's face
    light->AddComponent<Light>();
    MakeDisc({0, 0, 0}, Color(1, 1, 1));
    RenderSettings::ambientLight = Color(0.1f, 0.1f, 0.1f);
    Frame();
    const float lit = Pixel(w_ / 2, h_ / 2).r;
    // With the light's object off, the white disc keeps the ambient part alone: 1 * 0.1.
    light->SetActive(false);
    Frame();
    const float ambientOnly = Pixel(w_ / 2, h_ / 2).r;
    EXPECT_GT(lit, 0.9f);
    EXPECT_NEAR(ambientOnly, 0.1f, 0.03f);
}

TEST_F(RenderFrames, WorldTextSpritesAndParticlesShow) {
    MakeCamera(Color::Black());
    auto* label = world_.CreateObject("Label");
    label->transform().SetPosition({0, 1.5f, 0});
    auto* t = label->AddComponent<TextMesh>();
    t->text = "##";
    t->characterSize = 1.5f;
    t->color = Color(1, 0, 0);
    auto* decal = world_.CreateObject("Decal");
    decal->transform().SetPosition({0, -1.5f, 0});
    auto* s = decal->AddComponent<SpriteRenderer>();
    s->color = Color(0, 1, 0);
    s->size = {1.5f, 1.5f};
    s->shape = SpriteShape::Circle;
    auto* fx = world_.CreateObject("Fx");
    fx->transform().SetPosition({1.5f, 0, 0});
    auto* p = fx->AddComponent<ParticleSystem>();
    // Equal limits, no speed and a single particle give one blue square of known size that stays
    // where it was emitted.
    p->startColorA = p->startColorB = Color(0, 0, 1);
    p->startSpeedMin = p->startSpeedMax = 0;
    p->startSizeMin = p->startSizeMax = 1;
    // Keeps the particle from fading as it ages, so its blue can be tested against 0.9.
    p->endAlpha = 1;
    p->shape = EmitShape::Point;
    p->burstCount = 1;
    p->particleShape = SpriteShape::Rect;
    p->Play();
    Frame();
    auto countWhere = [&](auto pred) {
        int n = 0;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) n += pred(Pixel(x, y)) ? 1 : 0;
        return n;
    };
    // Text above the centre, the round decal below, the particle to the right.
    int red = countWhere([](Color c) { return c.r > 0.5f; });
    // Which pixels the letters fill depends on the font, so red pixels are counted over the whole
    // picture instead of sampling one.
    EXPECT_GT(red, 20);
    EXPECT_GT(Pixel(w_ / 2, h_ / 2 - 25).g, 0.9f);
    EXPECT_GT(Pixel(w_ / 2 + 25, h_ / 2).b, 0.9f);
    // The centre must stay black, which shows that none of the three spreads over it.
    EXPECT_LT(Pixel(w_ / 2, h_ / 2).r + Pixel(w_ / 2, h_ / 2).g + Pixel(w_ / 2, h_ / 2).b, 0.05f);
}

TEST_F(RenderFrames, InterfaceIsDrawnOverTheScene) {
    MakeCamera(Color::Black());
    // Interface coordinates are pixels from the bottom left here, the same as Pixel() takes, so
    // (10, 10) falls inside the yellow square.
    draw2d::SetInterfaceHook([] {
        draw2d::DrawRect({0, 0, 20, 20}, Color(1, 1, 0));
        draw2d::PushClip({40, 0, 10, 10});
        // The rectangle spans x 30 to 60 and y 0 to 30, but the clip leaves only x 40 to 50 and y
        // 0 to 10 of it.
        draw2d::DrawRect({30, 0, 30, 30}, Color(0, 1, 1));
        draw2d::PopClip();
    });
    Frame();
    // The hook belongs to draw2d and not to this fixture, so it would outlive the test. It is
    // removed before the checks, whatever their outcome.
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
    // The three points around (32, 70) are each 8 pixels off in x and y, about 11 from the centre
    // and so well inside the radius of 20. Only the fill can make them differ.
    EXPECT_GT(Pixel(24, 62).r, 0.9f);  // lower left
    EXPECT_LT(Pixel(40, 62).r, 0.1f);  // lower right
    EXPECT_LT(Pixel(24, 78).r, 0.1f);  // upper left
    // The bar runs from x = 2 to 62 and half of it ends at 32, so 15 is filled and 50 is not.
    EXPECT_GT(Pixel(15, 20).g, 0.9f);
    EXPECT_LT(Pixel(50, 20).g, 0.1f);
}

TEST_F(RenderFrames, ScreenshotIsAnOpaquePng) {
    MakeCamera(Color(0.2f, 0.4f, 0.6f));
    // Translucent interface leaves alpha below one in the framebuffer.
    draw2d::SetInterfaceHook([] { draw2d::DrawRect({0, 0, 64, 96}, Color(1, 1, 1, 0.5f)); });
    std::string path = ::testing::TempDir() + "/shot.png";
    // A picture left from an earlier run would pass the checks below, so it goes first.
    std::remove(path.c_str());
    // This only files the request; the next frame writes the picture, after which nothing is
    // pending.
    renderer_->RequestScreenshot(path);
    Frame();
    draw2d::SetInterfaceHook(nullptr);
    EXPECT_FALSE(renderer_->screenshotPending());
    std::ifstream f(path, std::ios::binary);
    ASSERT_TRUE(f.good());
    char sig[8] = {};
    f.read(sig, 8);
    // A PNG file starts with the byte 0x89 followed by these three letters, hence the skip of one.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // The pixels read back are opaque too, although a half-transparent rectangle covers the whole
    // picture.
    EXPECT_EQ(Pixel(5, 5).a, 1.0f);
}

}  // namespace
}  // namespace rt
