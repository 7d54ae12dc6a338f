#include "challenges/challenge.h"

#include <algorithm>
#include <string>

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/runtime/time.h"
#include "platform/services/log.h"

using LM = ListenerManager;

bool Challenge::IsCountingChallenge() {
    return instance && instance->m_currentChallengeLevel &&
           !instance->m_currentChallengeLevel->isNull();
}

std::string Challenge::Progress(int done, int target) {
    return std::to_string(done) + " / " + std::to_string(target);
}

bool Challenge::RoadHasFinish() {
    return !IsCountingChallenge() && (GlobalVariable::isRaceMode() || Debug::FORCE_LEVELS);
}

float Challenge::GameSpeed(const ChallengeLevel* level) {
    if (!level) return 1.0f;
    switch (level->gameType) {
        case GAME_TYPE::SLOW:
            return 0.5f;
        case GAME_TYPE::FAST:
            return 1.5f;
        default:
            return 1.0f;
    }
}

void Challenge::ApplyGameSpeed(ChallengeLevel* level) {
    rt::Time::SetTimeScale(GameSpeed(level));
}

void Challenge::Awake() {
    instance = this;
}

void Challenge::Start() {
    currentChallengeLevel(std::make_shared<ChallengeLevel>());
    if (screen) screen->ForceHideDescription();
    DOActivate(false);
    SetCurrentChallenge(std::make_shared<ChallengeLevel>());
    // The grid exists from the start, so a launch by index works without the screen.
    ApplyChallengeList();
    LM::onSceneLoaded->AddListener<&Challenge::OnSceneLoaded>(this);
    LM::onClickedChallengeCameraType->AddListener<&Challenge::OnChangeChallengeCamera>(this);
}

void Challenge::OnDestroy() {
    RemoveAllListener();
    LM::onSceneLoaded->RemoveListener<&Challenge::OnSceneLoaded>(this);
    LM::onClickedChallengeCameraType->RemoveListener<&Challenge::OnChangeChallengeCamera>(this);
    if (instance == this) instance = nullptr;
}

// Game type varies fastest, then rule, then target: 4 targets x 5 rules x 4 game types = 80. Index
// 25 is 20 + 4 + 1, so target 100 with the second rule and the second game type. LaunchChallengeAt
// picks by this index, so reordering the loops changes which level it launches. Each call makes
// new level objects; a selected level from the old grid lives on only through its shared pointer.
void Challenge::ApplyChallengeList() {
    levels.clear();
    levels.reserve(kLevelCount);
    for (int target = 50; target <= 200; target += 50)
        for (int type = int(CHALLENGE_TYPE::GET_X_POINT); type <= int(CHALLENGE_TYPE::ONLY_PERFECT);
             ++type)
            for (int game = int(GAME_TYPE::CLASSIC); game <= int(GAME_TYPE::SLOW); ++game)
                levels.push_back(std::make_shared<ChallengeLevel>(
                    CHALLENGE_TYPE(type), GAME_TYPE(game), target, int(levels.size())));
}

// Raises the event on each call, even for the same level. Listeners get a raw pointer, which stays
// valid only while some shared pointer holds that level.
void Challenge::currentChallengeLevel(std::shared_ptr<ChallengeLevel> level) {
    m_currentChallengeLevel = level ? std::move(level) : std::make_shared<ChallengeLevel>();
    LM::onSelectChallenge->Invoke(m_currentChallengeLevel.get());
}

void Challenge::SetCurrentChallenge(std::shared_ptr<ChallengeLevel> level) {
    Labels().SetChallengeType("");
    Labels().SetChallengeTarget(" ");
    currentChallengeLevel(std::move(level));
    // A new selection replaces the old rule instead of adding a second one beside it.
    RemoveAllListener();
    // An empty level ends here with the old rule already removed, which is how CloseChallenge
    // leaves challenge mode.
    if (m_currentChallengeLevel->isNull()) return;
    Arm(*m_currentChallengeLevel);
}

// GET_X_POINT is won by score. The other four rules are won by lasting the target number of
// bounces, so each pairs CountDown with a listener that can only fail the run. Any other type
// returns before the labels and the onGameOver listener are set.
void Challenge::Arm(const ChallengeLevel& level) {
    switch (level.challengeType) {
        case CHALLENGE_TYPE::GET_X_POINT:
            point_GetXPoint = 0;
            LM::onAddPoint->AddListener<&Challenge::CountPoints>(this);
            break;
        case CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS:
            LM::onDiamiond->AddListener<&Challenge::OnDiamondPassed>(this);
            LM::onPlayerBounce->AddListener<&Challenge::CountDown>(this);
            break;
        case CHALLENGE_TYPE::MISS_ALL_DIAMONDS:
            LM::onAdd1Diamond->AddListener<&Challenge::OnDiamondTouched>(this);
            LM::onPlayerBounce->AddListener<&Challenge::CountDown>(this);
            break;
        case CHALLENGE_TYPE::NO_PERFECT:
            LM::onPerfectSuccess->AddListener<&Challenge::OnPerfectNoPerfect>(this);
            LM::onPlayerBounce->AddListener<&Challenge::CountDown>(this);
            break;
        case CHALLENGE_TYPE::ONLY_PERFECT:
            LM::onPerfectSuccess->AddListener<&Challenge::OnPerfectOnlyPerfect>(this);
            LM::onPlayerBounce->AddListener<&Challenge::CountDown>(this);
            break;
        default:
            return;
    }
    Labels().SetChallengeType(level.ToString());
    // From the start the player sees how far there is to go.
    Labels().SetChallengeTarget(Progress(0, level.targetNumberOfPlatforms_save));
    // A fall or a spike fails every kind of challenge.
    LM::onGameOver->AddListener<&Challenge::DOFail>(this);
}

// Does not look at which rule is armed, so it must name each listener Arm can add. One left out
// would go on counting or failing runs after its challenge is over.
void Challenge::RemoveAllListener() {
    LM::onAddPoint->RemoveListener<&Challenge::CountPoints>(this);
    LM::onDiamiond->RemoveListener<&Challenge::OnDiamondPassed>(this);
    LM::onAdd1Diamond->RemoveListener<&Challenge::OnDiamondTouched>(this);
    LM::onPerfectSuccess->RemoveListener<&Challenge::OnPerfectNoPerfect>(this);
    LM::onPerfectSuccess->RemoveListener<&Challenge::OnPerfectOnlyPerfect>(this);
    LM::onPlayerBounce->RemoveListener<&Challenge::CountDown>(this);
    LM::onGameOver->RemoveListener<&Challenge::DOFail>(this);
}

void Challenge::ShowRule(const std::string& progress) {
    Labels().SetChallengeType(m_currentChallengeLevel->ToString());
    Labels().SetChallengeTarget(progress);
}

// The count is kept in the level object itself. With a target of 50, the third bounce leaves 47
// and the label reads "3 / 50"; the max with 0 stops the label at "50 / 50".
void Challenge::CountDown() {
    ChallengeLevel& level = *m_currentChallengeLevel;
    level.targetNumberOfPlatforms -= 1;
    // The rule counts the bounces left; the player reads the bounces made toward the target.
    ShowRule(
        Progress(level.targetNumberOfPlatforms_save - std::max(0, level.targetNumberOfPlatforms),
                 level.targetNumberOfPlatforms_save));
    if (level.targetNumberOfPlatforms <= 0) DOSuccess();
}

// One event can carry several points and step over the target: 49 plus 3 shows "52 / 50" and wins,
// hence >= rather than ==.
void Challenge::CountPoints(int points) {
    point_GetXPoint += points;
    ShowRule(Progress(point_GetXPoint, m_currentChallengeLevel->targetNumberOfPlatforms));
    if (point_GetXPoint >= m_currentChallengeLevel->targetNumberOfPlatforms) DOSuccess();
}

void Challenge::OnDiamondPassed(int, bool success) {
    if (!success) DOFail();
}

void Challenge::OnDiamondTouched() {
    DOFail();
}

void Challenge::OnPerfectNoPerfect(PerfectSuccessType type) {
    if (type == PerfectSuccessType::SUCCESS) DOFail();
}

void Challenge::OnPerfectOnlyPerfect(PerfectSuccessType type) {
    if (type == PerfectSuccessType::FAIL) DOFail();
}

void Challenge::DOSuccess() {
    // Held here: the grid is rebuilt below, the selected level must outlive it.
    std::shared_ptr<ChallengeLevel> level = m_currentChallengeLevel;
    level->Reset();
    // Read before SetIsSolved, so the callback can tell a first win from a repeat.
    const bool isAlreadySolved = level->IsSolved();
    if (runSuccessChallenge) runSuccessChallenge(isAlreadySolved);
    level->SetIsSolved();
    RemoveAllListener();
    // Comes after SetIsSolved, so the new level objects are made once the result is stored.
    ApplyChallengeList();
}

void Challenge::DOFail() {
    m_currentChallengeLevel->Reset();
    // Disarmed before the callback, so an onGameOver raised while the run ends does not enter
    // DOFail again.
    RemoveAllListener();
    ApplyChallengeList();
    if (runGameOverChallenge) runGameOverChallenge();
}

void Challenge::SetPanelAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void Challenge::DOActivate(bool activate) {
    if (canvasGroup) {
        canvasGroup->alpha = activate ? 1.0f : 0.0f;
        canvasGroup->interactable = activate;
        canvasGroup->blocksTouches = activate;
    }
    open_ = activate;
    if (activate && screen) screen->Prepare();
    if (container) container->SetActive(activate);
    if (activate)
        LM::onOpenShop->Invoke();
    else
        LM::onCloseShop->Invoke();
}

// With a container set, an inactive parent makes the panel count as closed even after
// DOActivate(true).
bool Challenge::IsOpen() const {
    return container ? container->activeInHierarchy() : open_;
}

void Challenge::LaunchChallenge(std::shared_ptr<ChallengeLevel> level) {
    Labels().SetChallengeType("");
    Labels().SetChallengeTarget("");
    if (screen) screen->HideDescription();
    DOActivate(false);
    SetCurrentChallenge(std::move(level));
}

bool Challenge::LaunchChallengeAt(int index, CHALLENGE_CAMERA camera) {
    if (index < 0 || index >= int(levels.size())) {
        rt::log::Warning("challenge " + std::to_string(index) + " is not on the grid (0 to " +
                         std::to_string(int(levels.size()) - 1) + "); none selected");
        return false;
    }
    LM::onClickedChallengeCameraType->Invoke(camera);
    // Take the level after the camera choice: its listeners may have rebuilt the grid.
    LaunchChallenge(levels[size_t(index)]);
    return true;
}

void Challenge::CloseChallenge() {
    if (screen) screen->HideDescription();
    SetCurrentChallenge(std::make_shared<ChallengeLevel>());
    LM::onClickedChallengeCameraType->Invoke(CHALLENGE_CAMERA::NORMAL);
    DOActivate(false);
}

// Diamonds appear with no challenge and under both diamond rules; even the rule of touching none
// needs them there to avoid. The field only stores the latest answer and is worked out anew on
// each call.
bool Challenge::canShowDiamond() {
    const ChallengeLevel& l = *m_currentChallengeLevel;
    const bool ruleForbids = l.challengeType == CHALLENGE_TYPE::GET_X_POINT ||
                             l.challengeType == CHALLENGE_TYPE::NO_PERFECT ||
                             l.challengeType == CHALLENGE_TYPE::ONLY_PERFECT;
    m_canShowDiamond = l.isNull() || !ruleForbids;
    return m_canShowDiamond;
}

bool Challenge::canShowPerfectSprite() {
    const ChallengeLevel& l = *m_currentChallengeLevel;
    const bool ruleForbids = l.challengeType == CHALLENGE_TYPE::GET_X_POINT ||
                             l.challengeType == CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS ||
                             l.challengeType == CHALLENGE_TYPE::MISS_ALL_DIAMONDS;
    m_canShowPerfectSprite = l.isNull() || !ruleForbids;
    return m_canShowPerfectSprite;
}

// Reaches only the levels now on the grid. A selected level left from before a rebuild keeps its
// own kind, which the camera buttons read back.
void Challenge::OnChangeChallengeCamera(CHALLENGE_CAMERA challengeCamera) {
    for (auto& level : levels) level->challengeCamera = challengeCamera;
}

void Challenge::OnSceneLoaded() {
    Labels().SetChallengeType("");
    Labels().SetChallengeTarget(" ");
    ApplyChallengeList();
    if (screen) screen->RefreshGrid();
    if (m_currentChallengeLevel->isNull()) return;
    DOActivate(true);
    if (screen) {
        // An unsolved level gets its description again, ready for another try; a solved one leaves
        // just the grid in view.
        if (m_currentChallengeLevel->IsSolved())
            screen->HideDescription();
        else
            screen->ShowDescription(m_currentChallengeLevel);
    }
    LM::onOpenShop->Invoke();
}
