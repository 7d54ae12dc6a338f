#include "gameplay/ghost.h"

#include "platform/runtime/transform.h"
#include "platform/runtime/world.h"
#include "run_fixture.h"

namespace {

TEST(GhostPath, FollowsItsSamplesAndStaysAtTheEnds) {
    const std::vector<GhostSample> path = {{0, {0, 0, 0}}, {1, {2, 4, 6}}, {3, {2, 0, 10}}};
    const struct {
        float t;
        rt::Vec3 at;
    } cases[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}}, {0.5f, {1, 2, 3}},
                 {1, {2, 4, 6}},  {2, {2, 2, 8}}, {9, {2, 0, 10}}};
    for (const auto& c : cases) {
        const rt::Vec3 p = GhostBall::At(path, c.t);
        EXPECT_NEAR(p.x, c.at.x, 1e-5f) << c.t;
        EXPECT_NEAR(p.y, c.at.y, 1e-5f) << c.t;
        EXPECT_NEAR(p.z, c.at.z, 1e-5f) << c.t;
    }
    EXPECT_EQ(GhostBall::At({}, 1).z, 0);
}

class GhostTest : public RunTest {
  protected:
    void TearDown() override {
        GhostBall::source = nullptr;
        RunTest::TearDown();
    }
    rt::SceneObject* look() {
        auto* g = world().FindObjectOfType<GhostBall>();
        return g ? g->look : nullptr;
    }
    // A straight path that climbs a unit each second, for the level asked.
    void ServeGhost() {
        GhostBall::source = [this](int level) {
            askedLevel = level;
            return std::vector<GhostSample>{{0, {0, 0, 0}}, {10, {0, 10, 100}}};
        };
    }
    int askedLevel = 0;
};

TEST_F(GhostTest, SwitchedOnItFollowsTheBestRunFromTheRunsStart) {
    ServeGhost();
    AppConfig cfg;
    cfg.setPrefs = {{"ButtonGhost", 1}, {"ENDLESS_LEVEL", 3}};
    ReadyToStart(cfg);
    EXPECT_EQ(askedLevel, 3);
    ASSERT_TRUE(look());
    EXPECT_FALSE(look()->activeSelf()) << "no ghost before the run starts";
    Tap();
    ASSERT_TRUE(gm()->gameIsStarted);
    const float start = rt::Time::time();
    app->StepSeconds(1);
    ASSERT_TRUE(look()->activeSelf());
    const float t = rt::Time::time() - start;
    EXPECT_NEAR(look()->transform().position().z, 10 * t, 0.5f);
}

TEST_F(GhostTest, OffOrInRaceModeThereIsNone) {
    const struct {
        const char* name;
        std::vector<PrefAssignment> prefs;
    } cases[] = {
        {"shipped off", {}},
        {"race mode", {{"ButtonGhost", 1}, {"IS_RACE_MODE", 1}}},
    };
    for (const auto& c : cases) {
        ServeGhost();
        askedLevel = 0;
        AppConfig cfg;
        cfg.setPrefs = c.prefs;
        ReadyToStart(cfg);
        EXPECT_EQ(askedLevel, 0) << c.name;
        Tap();
        app->StepSeconds(1);
        ASSERT_TRUE(look()) << c.name;
        EXPECT_FALSE(look()->activeSelf()) << c.name;
    }
}

TEST_F(GhostTest, TheRecorderSamplesTheBallThroughTheRun) {
    ReadyToStart();
    auto* rec = GhostRecorder::instance;
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->samples().empty());
    Tap();
    app->StepSeconds(2);
    const auto& s = rec->samples();
    ASSERT_GE(s.size(), 39u);  // twenty a second
    EXPECT_LE(s.size(), 41u);
    EXPECT_EQ(s.front().t, 0);
    const rt::Vec3 ball = gm()->characterTransform->position();
    EXPECT_NEAR(s.back().p.z, ball.z, 1.0f);
    EXPECT_LT(s.front().p.z, s.back().p.z) << "the ball went forward";
}

}  // namespace
