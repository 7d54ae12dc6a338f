#include "level/splash.h"

#include <gtest/gtest.h>

#include "gameplay/run_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Touch-downs through the game: the splash of the platform landed on, with its flag on and off.
class SplashTest : public RunTest {
  protected:
    // Lands on the current target; returns it.
    Platform* Land(AppConfig cfg) {
        ReadyToStart(std::move(cfg));
        Tap();
        LandAt(0);  // the first hop leaves the start platform
        Platform* p = target();
        LandAt(0.4f);
        return p;
    }
};

TEST_F(SplashTest, ALandingLaysARingThatPopsOutAndStaysUntilThePlatformIsRecycled) {
    Platform* p = Land({});
    ASSERT_TRUE(p->splash);
    rt::SceneObject* o = p->splash->gameObject();
    rt::Transform& t = o->transform();
    ASSERT_TRUE(o->activeInHierarchy());
    EXPECT_FLOAT_EQ(t.localPosition().y, Splash::kLocalY);
    // Under the ball, just above the disc's top, lying flat.
    EXPECT_NEAR(t.position().x, p->transform()->position().x + 0.4f, 0.05f);
    EXPECT_NEAR(t.position().y - p->transform()->position().y, 0.02f, 1e-3f);
    const rt::Vec3 up = t.TransformDirection({0, 0, -1});  // the sprite's face
    EXPECT_NEAR(up.y, 1, 1e-4f);
    EXPECT_LT(t.localScale().x, 1);
    app->StepSeconds(Splash::kPopSeconds + 0.02);
    EXPECT_NEAR(t.localScale().x, 1, 1e-4f);
    app->StepSeconds(0.5);  // no fade: it stays
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_NEAR(t.localScale().x, 1, 1e-4f);
    EXPECT_GT(o->GetComponent<rt::SpriteRenderer>()->color.a, 0.5f);
    p->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(t.localScale().x, 0);
}

TEST_F(SplashTest, WithTheFlagOffNoSplashShows) {
    AppConfig cfg;
    cfg.flags = {{"SPLASH_SPRITE", false}};
    Platform* p = Land(std::move(cfg));
    app->StepSeconds(0.3);
    EXPECT_FALSE(p->splash->gameObject()->activeInHierarchy());
}

}  // namespace
