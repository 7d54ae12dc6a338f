/*
 * Runs the real success and failure endings of a challenge against a fake run controller. Bounces
 * or a game-over event reach the challenge controller, which calls the hooks set here; these pass
 * the fake's steps to the ending under test. The fake holds back the completion callbacks, so a
 * test can look at the frozen state in between and then finish the ending itself by calling them.
 */
#include "challenges/challenge_endings.h"

#include <functional>
#include <string>
#include <vector>

#include "challenges/challenge_fixture.h"
#include "challenges/fake_translation.h"
#include "core/util.h"
#include "platform/runtime/time.h"

namespace {

using CT = CHALLENGE_TYPE;
using GT = GAME_TYPE;
using LM = ListenerManager;

// Stands in for the run controller: records its steps, pays diamonds into the store, keeps
// the animation's and the shake's completions for the test to finish.
struct FakeRunController {
    ChallengeLabels labels;
    std::vector<std::string> steps;
    std::function<void()> pendingHops, pendingShake;
    std::vector<bool> gameOvers;  // with the fall animation or not

    // The lambdas capture this, so the fake must stay in place for as long as an ending may still
    // call them.
    ChallengeEndingSteps Steps() {
        ChallengeEndingSteps s;
        s.labels = &labels;
        s.stopRoutinesAndDestroyStuff = [this] { steps.push_back("stop"); };
        s.stopBallMotion = [this] { steps.push_back("stopBall"); };
        s.stopTouches = [this] { steps.push_back("stopTouches"); };
        s.stopEveryTween = [this] { steps.push_back("killTweens"); };
        s.animPlayerSuccess = [this](std::function<void()> done) { pendingHops = done; };
        // Adds to the stored balance for real, so a payment shows up in Util::GetDiamond().
        s.spawnDiamondSuccess = [](int n, bool) { Util::SetDiamond(Util::GetDiamond() + n); };
        s.shakeCamera = [this](std::function<void()> done) { pendingShake = done; };
        s.gameOver = [this](bool fall) { gameOvers.push_back(fall); };
        return s;
    }
};

// The hooks are plain function pointers made from lambdas without captures, so they can reach the
// fixture's fake only through a global.
FakeRunController* runController = nullptr;

class ChallengeEndingsTest : public ChallengeTest {
  protected:
    void SetUp() override {
        // Must come first: the base SetUp installs its own recorders in the same two hooks and
        // would overwrite these.
        ChallengeTest::SetUp();
        runController = &fake;
        Challenge::runSuccessChallenge =
            +[](bool solved) { SuccessChallenge(solved, runController->Steps()); };
        Challenge::runGameOverChallenge = +[] { GameOverChallenge(runController->Steps()); };
        texts = std::make_unique<FakeTranslation>(
            std::map<std::string, std::string>{{"SUCCESS", "Success"}, {"DIAMONDS", "diamonds"}});
    }
    void TearDown() override {
        runController = nullptr;
        texts.reset();
        ChallengeTest::TearDown();
    }
    FakeRunController fake;
    std::unique_ptr<FakeTranslation> texts;
};

TEST_F(ChallengeEndingsTest, FirstSolvePaysTwentyAndASecondPaysNothing) {
    const int start = Util::GetDiamond();
    Launch(CT::DONT_MISS_ANY_DIAMONDS, GT::CRAZY_PLATFORM, 50);
    // Fifty bounces meet the target of 50, and the ending runs inside the last one, without a
    // frame being stepped.
    Bounces(50);
    EXPECT_EQ(fake.labels.challengeType(), "Success!!");
    EXPECT_EQ(fake.labels.challengeTarget(), "+20 diamonds");
    EXPECT_EQ(Util::GetDiamond(), start + 20);
    // Frozen while the ball hops; the run ends without the fall once they are done.
    EXPECT_EQ(rt::Time::timeScale(), 0.0f);
    ASSERT_TRUE(fake.pendingHops);
    EXPECT_TRUE(fake.gameOvers.empty());
    fake.pendingHops();
    EXPECT_EQ(fake.gameOvers, std::vector<bool>{false});
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);

    // Same type, game, target and camera, hence the same stored key: the challenge already counts
    // as solved and the balance stays at start + 20.
    Launch(CT::DONT_MISS_ANY_DIAMONDS, GT::CRAZY_PLATFORM, 50);
    Bounces(50);
    EXPECT_EQ(fake.labels.challengeType(), "Success!!");
    EXPECT_EQ(fake.labels.challengeTarget(), "");
    EXPECT_EQ(Util::GetDiamond(), start + 20);
}

TEST_F(ChallengeEndingsTest, AFallEndsTheChallengeAsFailedAfterTheShake) {
    auto* panel = world().CreateObject("ChallengePanel")->AddComponent<rt::CanvasGroup>();
    challenge().canvasGroup = panel;
    Launch(CT::ONLY_PERFECT, GT::FAST, 100);
    Bounces(30);
    // Set after the launch, so the 0 checked below can only come from the ending.
    panel->alpha = 1;
    // The fall sequence asks this before offering a continue: in a challenge it never does.
    EXPECT_TRUE(Challenge::IsCountingChallenge());
    LM::onGameOver->Invoke();
    EXPECT_EQ(fake.steps, (std::vector<std::string>{"stopTouches", "killTweens"}));
    EXPECT_EQ(panel->alpha, 0.0f);
    EXPECT_EQ(rt::Time::timeScale(), 0.0f);
    ASSERT_TRUE(fake.pendingShake);
    EXPECT_TRUE(fake.gameOvers.empty());
    fake.pendingShake();
    EXPECT_EQ(fake.gameOvers, std::vector<bool>{true});
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    // The full target is back although 30 bounces were played, ready for another try.
    EXPECT_EQ(current().targetNumberOfPlatforms, 100);
    // A newly built level with the same key reads the store, which shows that the failure wasn't
    // saved as a solve.
    EXPECT_FALSE(ChallengeLevel(CT::ONLY_PERFECT, GT::FAST, 100, 0).IsSolved());
}

TEST(ChallengeEndingTexts, RewardTextIsEmptyOnceSolved) {
    // With no entries the keys themselves appear, hence the capitals in the expected texts.
    FakeTranslation none({});
    EXPECT_EQ(ChallengeSuccessText(), "SUCCESS!!");
    EXPECT_EQ(ChallengeRewardText(false), "+20 DIAMONDS");
    EXPECT_EQ(ChallengeRewardText(true), "");
}

}  // namespace
