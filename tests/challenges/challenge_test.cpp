/*
 * Plays the challenge rules from the outside: a test launches a level, raises the game's global
 * events and reads the success and failure reports that gather in `successes` and `failures`. A
 * launch arms one rule, which hears points, bounces, perfects, diamonds or a fall until it
 * decides, and is then disarmed. A success also stores a flag under a key that depends on the
 * camera, so a later solve reports that the level was solved before. The selected level further
 * steers the clock, the content laid on the road and the challenge screen, which the later tests
 * cover.
 */
#include "challenges/challenge.h"

#include "challenges/challenge_fixture.h"
#include "core/saved_state.h"
#include "platform/runtime/time.h"

namespace {

using CT = CHALLENGE_TYPE;
using GT = GAME_TYPE;
using CC = CHALLENGE_CAMERA;
using LM = ListenerManager;

// Twenty levels share a target and, within those, four in a row share a rule. Index 33 is 20 + 3 *
// 4 + 1: second target, fourth rule, second game type. Index 37 lies four further on, so only the
// rule changes.
TEST_F(ChallengeTest, GridHoldsEightyLevelsByTargetThenRuleThenGameType) {
    auto& levels = challenge().levels;
    ASSERT_EQ(levels.size(), 80u);
    struct Case {
        int index;
        CT type;
        GT game;
        int target;
    } cases[] = {
        {0, CT::GET_X_POINT, GT::CLASSIC, 50},
        {20, CT::GET_X_POINT, GT::CLASSIC, 100},
        {33, CT::NO_PERFECT, GT::CRAZY_PLATFORM, 100},
        {37, CT::ONLY_PERFECT, GT::CRAZY_PLATFORM, 100},
        {79, CT::ONLY_PERFECT, GT::SLOW, 200},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.index);
        const ChallengeLevel& l = *levels[size_t(c.index)];
        EXPECT_EQ(l.index, c.index);
        EXPECT_EQ(l.challengeType, c.type);
        EXPECT_EQ(l.gameType, c.game);
        EXPECT_EQ(l.targetNumberOfPlatforms, c.target);
        EXPECT_EQ(l.targetNumberOfPlatforms_save, c.target);
        EXPECT_EQ(l.challengeCamera, CC::NORMAL);
    }
    // The table samples five places; this loop ties the index of each level to its position in the
    // grid.
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i]->index, int(i));
}

TEST_F(ChallengeTest, GetXPointSucceedsOnTheLandingThatReachesTheTarget) {
    bool solvedBefore = false;
    // The first pass overshoots the target with one landing of 60. The second reaches it exactly:
    // 20 + 29 = 49 must stay silent and the last point makes 50.
    for (auto landings : {std::vector<int>{60}, std::vector<int>{20, 29, 1}}) {
        // Reports pile up over launches, so they are cleared for the comparison below to see this
        // pass alone.
        successes.clear();
        Launch(CT::GET_X_POINT, GT::CLASSIC, 50);
        for (size_t i = 0; i < landings.size(); ++i) {
            EXPECT_TRUE(successes.empty()) << "early success before landing " << i;
            LM::onAddPoint->Invoke(landings[i]);
        }
        // The reported bool tells whether the level had been solved earlier: false in the first
        // pass, true in the second, which solves the same level again.
        EXPECT_EQ(successes, std::vector<bool>{solvedBefore});
        EXPECT_EQ(failures, 0);
        LM::onAddPoint->Invoke(5);  // the rule is disarmed once it decided
        EXPECT_EQ(successes.size(), 1u);
        solvedBefore = true;
    }
    // A newly built level object knows the result, because the solved state is read from the saved
    // preferences and not from the object that was played.
    EXPECT_TRUE(ChallengeLevel(CT::GET_X_POINT, GT::CLASSIC, 50, 0).IsSolved());
}

// The progress reads toward the target from the start: points made, or bounces made while
// the rule counts the bounces left.
TEST_F(ChallengeTest, ProgressReadsTowardTheTarget) {
    Launch(CT::GET_X_POINT, GT::CLASSIC, 100);
    EXPECT_EQ(challenge().Labels().challengeTarget(), "0 / 100");
    LM::onAddPoint->Invoke(7);
    LM::onAddPoint->Invoke(4);
    EXPECT_EQ(challenge().Labels().challengeTarget(), "11 / 100");
    EXPECT_EQ(challenge().Labels().challengeType(), current().ToString());
    Bounces(3);  // bounces do not count in a points challenge
    EXPECT_EQ(current().targetNumberOfPlatforms, 100);

    // This rule counts down, so the label has to turn the remainder around: after three bounces 47
    // are left and 50 - 47 gives "3 / 50".
    Launch(CT::MISS_ALL_DIAMONDS, GT::CLASSIC, 50);
    EXPECT_EQ(challenge().Labels().challengeTarget(), "0 / 50");
    Bounces(3);
    EXPECT_EQ(challenge().Labels().challengeTarget(), "3 / 50");
    EXPECT_EQ(current().targetNumberOfPlatforms, 47) << "the rule still counts down";
}

TEST_F(ChallengeTest, NoPerfectFailsOnAPerfectAndSucceedsOnTheFiftiethBounce) {
    Launch(CT::NO_PERFECT, GT::CLASSIC, 50);
    // Ten bounces bring the remainder to 40, so the check for 50 below can only hold if the
    // failure puts the target back.
    Bounces(10);
    LM::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(current().targetNumberOfPlatforms, 50);  // restored after the failed run
    // Sixty bounces exceed the target of 50, so a rule that was still armed would report a success
    // here.
    Bounces(60);
    EXPECT_TRUE(successes.empty());

    Launch(CT::NO_PERFECT, GT::CLASSIC, 50);
    // FAIL and IDLE landings alternate, neither of which breaks this rule, and the loop stops one
    // bounce short of the target.
    for (int i = 0; i < 49; ++i) {
        LM::onPerfectSuccess->Invoke(i % 2 ? PerfectSuccessType::IDLE : PerfectSuccessType::FAIL);
        Bounces(1);
    }
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(challenge().Labels().challengeTarget(), "49 / 50");
    Bounces(1);
    EXPECT_EQ(successes, std::vector<bool>{false});
    // The single failure is the one from the first half of the test; the second launch added none.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(current().targetNumberOfPlatforms, 50);
}

TEST_F(ChallengeTest, EachRuleFailsOnlyOnItsOwnBreach) {
    // Plain function pointers are enough for the actions, since the lambdas capture nothing and
    // reach the game through static events. Two rules are breached by a fall, the others by the
    // event they forbid.
    struct Case {
        CT type;
        void (*harmless)();
        void (*breach)();
    } cases[] = {
        {CT::ONLY_PERFECT, [] { LM::onPerfectSuccess->Invoke(PerfectSuccessType::IDLE); },
         [] { LM::onPerfectSuccess->Invoke(PerfectSuccessType::FAIL); }},
        {CT::ONLY_PERFECT, [] { LM::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS); },
         [] { LM::onGameOver->Invoke(); }},
        {CT::DONT_MISS_ANY_DIAMONDS, [] { LM::onDiamiond->Invoke(1, true); },
         [] { LM::onDiamiond->Invoke(1, false); }},
        {CT::MISS_ALL_DIAMONDS, [] { LM::onDiamiond->Invoke(1, false); },
         [] { LM::onAdd1Diamond->Invoke(); }},
        {CT::GET_X_POINT, [] { LM::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS); },
         [] { LM::onGameOver->Invoke(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        failures = 0;
        // A target of 150 is far beyond the two bounces below, so no case can end in a success
        // before its breach.
        Launch(c.type, GT::CLASSIC, 150);
        c.harmless();
        Bounces(2);
        EXPECT_EQ(failures, 0);
        c.breach();
        EXPECT_EQ(failures, 1);
        LM::onGameOver->Invoke();  // a fall after the decision fails nothing twice
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(ChallengeLevel(c.type, GT::CLASSIC, 150, 0).IsSolved());
    }
    EXPECT_TRUE(successes.empty());
}

// One level has a separate solved flag for each camera kind, since the camera is part of what
// selects the preference key. Solving with CAMERA_ORTHO must leave NORMAL and CAMERA_INVERT
// unsolved.
TEST_F(ChallengeTest, SolvedFlagBelongsToTheCameraKindItWasSolvedWith) {
    Launch(CT::MISS_ALL_DIAMONDS, GT::SLOW, 200, CC::CAMERA_ORTHO);
    EXPECT_EQ(current().challengeCamera, CC::CAMERA_ORTHO);
    Bounces(200);
    ASSERT_EQ(successes, std::vector<bool>{false});
    ChallengeLevel level(CT::MISS_ALL_DIAMONDS, GT::SLOW, 200, 0);
    for (auto [camera, solved] : {std::pair{CC::NORMAL, false}, std::pair{CC::CAMERA_INVERT, false},
                                  std::pair{CC::CAMERA_ORTHO, true}}) {
        // Changing the camera on the same object is enough to make both IsSolved and
        // playerPrefString refer to another stored entry.
        level.challengeCamera = camera;
        EXPECT_EQ(level.IsSolved(), solved) << ToName(camera);
        EXPECT_EQ(app->prefs().GetInt(level.playerPrefString(), 0), solved ? 1 : 0);
    }
    // A second solve with the same camera reports that it was solved before.
    Launch(CT::MISS_ALL_DIAMONDS, GT::SLOW, 200, CC::CAMERA_ORTHO);
    Bounces(200);
    // The list still holds the report of the first solve, hence false followed by true.
    EXPECT_EQ(successes, (std::vector<bool>{false, true}));
}

TEST_F(ChallengeTest, OnlyAStoredOneCountsAsSolved) {
    ChallengeLevel level(CT::GET_X_POINT, GT::CLASSIC, 50, 0);
    // The 2 shows that the flag is compared with one and not merely tested for being nonzero.
    for (auto [stored, solved] : {std::pair{2, false}, std::pair{0, false}, std::pair{1, true}}) {
        app->prefs().SetInt(level.playerPrefString(), stored);
        EXPECT_EQ(level.IsSolved(), solved) << stored;
    }
}

TEST_F(ChallengeTest, SelectionIsAnnouncedAndTheFastOrSlowClockFollowsIt) {
    // The listener is a plain function pointer and cannot capture, so its list is static and must
    // be emptied by hand. It stores copies, which keep the camera and index a level had when it
    // was announced.
    static std::vector<ChallengeLevel> selected;
    selected.clear();
    LM::onSelectChallenge->AddListener(+[](ChallengeLevel* l) { selected.push_back(*l); });
    // What the run controller does on every selection.
    LM::onSelectChallenge->AddListener(&Challenge::ApplyGameSpeed);

    Launch(CT::NO_PERFECT, GT::FAST, 150, CC::CAMERA_INVERT);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].index, IndexOf(CT::NO_PERFECT, GT::FAST, 150));
    EXPECT_EQ(selected[0].challengeCamera, CC::CAMERA_INVERT);
    EXPECT_EQ(rt::Time::timeScale(), 1.5f);
    const double before = world().clock().gameTime;
    app->Step();
    // One step moves the game clock by one and a half steps under the fast game type, so the scale
    // reaches the world's clock and is not just a stored number.
    EXPECT_NEAR(world().clock().gameTime - before, 1.5 * app->step(), 1e-9);

    Launch(CT::NO_PERFECT, GT::SLOW, 150);
    EXPECT_EQ(rt::Time::timeScale(), 0.5f);

    static std::vector<CC> cameras;
    cameras.clear();
    LM::onClickedChallengeCameraType->AddListener(+[](CC c) { cameras.push_back(c); });
    // Closing undoes the selection as a whole: normal speed, a null level announced to the
    // selection listeners, the NORMAL camera announced, and no counting challenge left.
    challenge().CloseChallenge();
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_TRUE(selected.back().isNull());
    EXPECT_EQ(cameras, std::vector<CC>{CC::NORMAL});
    EXPECT_FALSE(Challenge::IsCountingChallenge());
}

TEST_F(ChallengeTest, CountingChallengeRoadHasNoFinishAndOnlyRuleContentIsLaid) {
    EXPECT_FALSE(Challenge::IsCountingChallenge());
    EXPECT_TRUE(Challenge::RoadHasFinish());
    EXPECT_TRUE(challenge().canShowDiamond());
    EXPECT_TRUE(challenge().canShowPerfectSprite());
    // With nothing selected no rule hears anything.
    LM::onAddPoint->Invoke(1000);
    // Together with the 1000 points above, 300 bounces go past the largest target of the grid,
    // 200. The fall at the end would fail an armed rule, so silence means that none is listening.
    Bounces(300);
    LM::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
    LM::onAdd1Diamond->Invoke();
    LM::onGameOver->Invoke();
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(failures, 0);

    // Diamonds are laid only for the two rules about diamonds and perfect sprites only for the two
    // about perfects; a points challenge gets neither.
    struct Case {
        CT type;
        bool diamond, perfect;
    } cases[] = {{CT::GET_X_POINT, false, false},
                 {CT::DONT_MISS_ANY_DIAMONDS, true, false},
                 {CT::MISS_ALL_DIAMONDS, true, false},
                 {CT::NO_PERFECT, false, true},
                 {CT::ONLY_PERFECT, false, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Launch(c.type, GT::CLASSIC, 50);
        EXPECT_TRUE(Challenge::IsCountingChallenge());
        EXPECT_FALSE(Challenge::RoadHasFinish());
        EXPECT_EQ(challenge().canShowDiamond(), c.diamond);
        // The accessor and the field behind it have to agree after a launch.
        EXPECT_EQ(challenge().m_canShowDiamond, c.diamond);
        EXPECT_EQ(challenge().canShowPerfectSprite(), c.perfect);
        EXPECT_EQ(challenge().m_canShowPerfectSprite, c.perfect);
    }
}

// The events are picked to expose a leftover NO_PERFECT rule: the perfect would fail it, and 60
// bounces would otherwise complete its 50. The final fall shows that the second rule is the one
// that is armed.
TEST_F(ChallengeTest, ANewLaunchReplacesTheArmedRule) {
    Launch(CT::NO_PERFECT, GT::CLASSIC, 50);
    Launch(CT::GET_X_POINT, GT::CLASSIC, 50);
    LM::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
    Bounces(60);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(successes.empty());
    LM::onGameOver->Invoke();
    EXPECT_EQ(failures, 1);
}

TEST_F(ChallengeTest, ScreenOpensAndClosesAsTheShopDoes) {
    // Static counters, because the listeners below cannot capture locals; they are zeroed here
    // since statics keep their values when the test is repeated in one process.
    static int opened, closed;
    opened = closed = 0;
    LM::onOpenShop->AddListener(+[] { ++opened; });
    LM::onCloseShop->AddListener(+[] { ++closed; });
    auto* content = world().CreateObject("ChallengeContent");
    auto* group = content->AddComponent<rt::CanvasGroup>();
    challenge().container = content;
    challenge().canvasGroup = group;
    challenge().OpenChallenge(true);
    EXPECT_TRUE(challenge().IsOpen());
    EXPECT_TRUE(group->alpha == 1 && group->interactable && group->blocksTouches);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(opened, 1);
    Launch(CT::ONLY_PERFECT, GT::CLASSIC, 50);  // launching closes the screen
    EXPECT_FALSE(challenge().IsOpen());
    EXPECT_TRUE(group->alpha == 0 && !group->interactable && !group->blocksTouches);
    EXPECT_EQ(closed, 1);
    // Valid positions are 0 to 79, so 80 and -1 are the nearest misses on either side.
    EXPECT_FALSE(challenge().LaunchChallengeAt(80, CC::NORMAL));
    EXPECT_FALSE(challenge().LaunchChallengeAt(-1, CC::NORMAL));
    EXPECT_EQ(current().challengeType, CT::ONLY_PERFECT);  // a bad index changes nothing
}

TEST_F(ChallengeTest, CameraChoiceAppliesToEveryLevelUntilTheGridIsRebuilt) {
    LM::onClickedChallengeCameraType->Invoke(CC::CAMERA_INVERT);
    for (auto& l : challenge().levels) EXPECT_EQ(l->challengeCamera, CC::CAMERA_INVERT);
    // Rebuilding the list creates levels with the NORMAL camera again, so a choice made earlier
    // does not outlive it.
    challenge().ApplyChallengeList();
    EXPECT_EQ(challenge().levels[5]->challengeCamera, CC::NORMAL);
}

}  // namespace

namespace {

// Logs the calls in the order they arrive, with the level index in the "show" entry, so one
// comparison checks which calls came, for which level and in what sequence.
struct RecordingScreen : ChallengeScreen {
    std::vector<std::string> calls;
    void ShowDescription(const std::shared_ptr<ChallengeLevel>& l) override {
        calls.push_back("show" + std::to_string(l->index));
    }
    void HideDescription() override { calls.push_back("hide"); }
    void RefreshGrid() override { calls.push_back("grid"); }
};

TEST_F(ChallengeTest, ASurvivingControllerReopensTheScreenOnTheSelectedLevelAfterALoad) {
    RecordingScreen screen;
    challenge().screen = &screen;
    const int index = IndexOf(CT::NO_PERFECT, GT::CLASSIC, 100);
    Launch(CT::NO_PERFECT, GT::CLASSIC, 100);
    Bounces(4);
    // The launch and the bounces may have called the screen already; only the calls caused by the
    // load are of interest.
    screen.calls.clear();
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"grid", "show" + std::to_string(index)}));
    EXPECT_TRUE(challenge().IsOpen());
    // While the screen is open again the play labels are blank: an empty type and a single space
    // for the target.
    EXPECT_EQ(challenge().Labels().challengeType(), "");
    EXPECT_EQ(challenge().Labels().challengeTarget(), " ");
    EXPECT_EQ(challenge().levels.size(), 80u);

    // The four bounces made before the load count too: 4 + 96 reaches the target of 100.
    Bounces(96);  // solved: the next load only hides the popup
    screen.calls.clear();
    ListenerManager::onSceneLoaded->Invoke();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"grid", "hide"}));
    // The controller holds a plain pointer to a local of this test and would otherwise keep it
    // until the fixture is torn down.
    challenge().screen = nullptr;
}

}  // namespace
