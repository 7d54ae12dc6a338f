// Fever mode, the variant of the letters switched on by FORCE_FEVER.
#include <gtest/gtest.h>

#include "core/listener_manager.h"
#include "economy/continue_manager.h"
#include "gameplay/fever_sky.h"
#include "gameplay/smooth_camera_2d.h"
#include "level/pool_manager.h"
#include "scenes/level_values.h"
#include "scoring/bonus_manager.h"
#include "scoring_fixture.h"

namespace {

class FeverTest : public ScoringTest {
  protected:
    void ReadyFever(std::vector<PrefAssignment> more = {}) {
        flags = {{"FORCE_FEVER", true}};
        Ready(0, 3, std::move(more));  // a stored count is dropped: every run starts from zero
        ListenerManager::onFeverModeStart->AddListener<&FeverTest::Started>(this);
        ListenerManager::onFeverModeEnd->AddListener<&FeverTest::Ended>(this);
        ListenerManager::onPerfectScale->AddListener<&FeverTest::Grown>(this);
    }
    void TearDown() override {
        ListenerManager::onFeverModeStart->RemoveListener<&FeverTest::Started>(this);
        ListenerManager::onFeverModeEnd->RemoveListener<&FeverTest::Ended>(this);
        ListenerManager::onPerfectScale->RemoveListener<&FeverTest::Grown>(this);
        ScoringTest::TearDown();
    }
    void Started() { ++starts; }
    void Ended() { ++ends; }
    void Grown(bool whole) { grownBack += whole ? 1 : 0; }
    void Collect(int n) {
        for (int i = 0; i < n; ++i) ListenerManager::onCollectBonus->Invoke();
    }
    // Real seconds from now until fever ends, on the fixed step.
    double SecondsUntilTheEnd() {
        const double t0 = now();
        EXPECT_TRUE(StepUntil([&] { return ends > 0; }, 2000));
        return now() - t0;
    }
    int starts = 0, ends = 0, grownBack = 0;
};

TEST_F(FeverTest, TheFifthLetterStartsSixSecondsOfWideDiscsAndTheEndGrowsThemBack) {
    ReadyFever();
    EXPECT_FALSE(Saved::BONUS_COUNT.Has());
    EXPECT_EQ(Letter(bm()->b.get()), std::string("F"));
    EXPECT_EQ(Letter(bm()->u.get()), std::string("E"));
    EXPECT_EQ(bm()->letterToShow, "F");
    Collect(4);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 4);
    Collect(1);
    ASSERT_EQ(starts, 1);
    EXPECT_TRUE(GlobalVariable::isFeverMode);
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 0);
    Collect(5);  // letters are not counted in fever
    EXPECT_EQ(Saved::BONUS_COUNT.Get(), 0);

    app->StepSeconds(1.5);
    Platform* disc = GlobalVariable::listPlatform.front();
    EXPECT_NEAR(disc->GetCurrentScalePlatform(), 5.0f, 0.05f);
    // The camera's fever effect is on, and the row counts down doubled.
    auto* sky = SmoothCamera2D::instance->gameObject()->GetComponent<FeverSky>();
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->enabled() && sky->applied());
    EXPECT_NEAR(bm()->rect->transform()->localScale().x, 2.0f, 1e-4f);
    // 4.5 seconds left: the last letter is half gone, the first four are whole.
    EXPECT_NEAR(bm()->s->transform()->localScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(bm()->u->transform()->localScale().x, 1.0f, 1e-4f);

    EXPECT_NEAR(1.5 + SecondsUntilTheEnd(), 6.0, 0.05);
    EXPECT_FALSE(GlobalVariable::isFeverMode);
    EXPECT_EQ(grownBack, 1);
    EXPECT_FALSE(sky->enabled() || sky->applied());
    EXPECT_NEAR(bm()->rect->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(bm()->rect->anchoredPosition(), bm()->position);
    app->StepSeconds(0.5);
    EXPECT_NEAR(disc->GetCurrentScalePlatform(), LevelValues::defaultScale.x, 0.01f);
}

struct Extension {
    int perfects, growths;
    double seconds;  // fever length, when extended 2 s after its start
};

TEST_F(FeverTest, PerfectsAndGrowthPickupsExtendFeverUpToTheCap) {
    // Four perfects at most: a fifth in a row would start the combo rush, whose double-speed
    // clock runs fever down twice as fast.
    const Extension cases[] = {{0, 0, 6}, {1, 0, 7}, {0, 1, 7}, {1, 1, 8}, {4, 4, 8}};
    for (const Extension& c : cases) {
        starts = ends = 0;
        ReadyFever();
        Collect(5);
        ASSERT_EQ(starts, 1);
        app->StepSeconds(2);
        for (int i = 0; i < c.perfects; ++i) ListenerManager::onPerfect->Invoke({});
        for (int i = 0; i < c.growths; ++i) ListenerManager::onPerfectScale->Invoke(false);
        EXPECT_NEAR(2 + SecondsUntilTheEnd(), c.seconds, 0.05) << c.perfects << c.growths;
        TearDown();
    }
}

// The plan counts platforms laid (side-road ones too), far ahead of the ball: the next letter
// floats on one of the sixteen platforms laid after the last one was taken.
TEST_F(FeverTest, LettersComeWithinSixteenPlatformsLaidAndTheBallTakesThem) {
    ReadyFever({{"ENDLESS_LEVEL", 10}});
    Tap();
    std::vector<int> gaps;
    int count = 0, lastLaid = -1;
    for (int hop = 0; hop < 110 && playing(); ++hop) {
        if (Saved::BONUS_COUNT.Get() > count) {
            count = Saved::BONUS_COUNT.Get();
            lastLaid = GlobalVariable::platformCount - 1;  // road index of the last one laid
        }
        if (Platform* p = LetterAhead(); p && lastLaid >= 0) {
            gaps.push_back(int(p->transform()->position().z / 5 + 0.5f) - lastLaid);
            lastLaid = -1;
        }
        Hop();
    }
    EXPECT_GE(count, 2);
    ASSERT_FALSE(gaps.empty());
    for (int g : gaps) {
        EXPECT_GE(g, 1);
        EXPECT_LE(g, 16);
    }
}

TEST_F(FeverTest, AFallInFeverContinuesForFreeAndEndsFeverCleanly) {
    ReadyFever({{"ENDLESS_LEVEL", 4}});
    Tap();
    Hop();
    Collect(5);
    ASSERT_TRUE(GlobalVariable::isFeverMode);
    // Tenfold points for a plain landing.
    const int before = gm()->point;
    const int combo = GlobalVariable::perfectCount;
    SteerTo(targetX() + 1.2f);  // on the disc, off any target
    ASSERT_TRUE(StepToNextJump());
    EXPECT_EQ(gm()->point - before, 10 * combo);

    LandAt(30);  // into the void
    ASSERT_TRUE(StepUntil([&] { return gm()->waitingForRestartTouch; }, 600));
    EXPECT_FALSE(ContinueManager::instance->shown());
    EXPECT_FALSE(GlobalVariable::isFeverMode);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(grownBack, 1);
    EXPECT_FALSE(bm()->feverRunning());
    app->StepSeconds(8);  // nothing of the old countdown comes back
    EXPECT_EQ(ends, 1);
    // The road ahead wears one look again, that of the last platform laid.
    const rt::Color look = gm()->lastSpawnPlatform->m_renderer_cylinder()->sharedMaterial()->color;
    for (Platform* p : GlobalVariable::listPlatform) {
        const rt::Color c = p->m_renderer_cylinder()->sharedMaterial()->color;
        EXPECT_NEAR(c.r, look.r, 1e-3f);
        EXPECT_NEAR(c.g, look.g, 1e-3f);
        EXPECT_NEAR(c.b, look.b, 1e-3f);
    }

    Tap();
    Hop();
    EXPECT_TRUE(playing());
    LandAt(30);
    ASSERT_TRUE(StepUntil([&] { return !ended().empty(); }, 2000));
    EXPECT_EQ(ended()[0].fevers, 1);
    EXPECT_FALSE(ended()[0].continued);  // the free continue is not the offer's
}

}  // namespace
