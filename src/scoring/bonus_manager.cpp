#include "scoring/bonus_manager.h"

#include <algorithm>

#include "challenges/challenge.h"
#include "core/accessibility.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "level/haptic.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/tween/shortcuts.h"
#include "publisher/quivra_kit_ab_testing.h"

namespace {
constexpr int kGameSceneIndex = 1;
constexpr const char* kBonusLetters[] = {"B", "O", "N", "U", "S"};
constexpr const char* kFeverLetters[] = {"F", "E", "V", "E", "R"};
}  // namespace

void BonusManager::Awake() {
    instance = this;
    if (!rect) rect = gameObject()->GetComponent<rt::RectTransform>();
}

void BonusManager::Start() {
    startSequence_ = StartRoutine(StartSequence());
}

void BonusManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    using LM = ListenerManager;
    LM::onGameStart->RemoveListener<&BonusManager::OnGameStart>(this);
    LM::onSceneLoading->RemoveListener<&BonusManager::DOHide>(this);
    LM::onCollectBonus->RemoveListener<&BonusManager::OnCollectBonus>(this);
    LM::onSceneLoaded->RemoveListener<&BonusManager::OnSceneLoaded>(this);
    LM::onSelectChallenge->RemoveListener<&BonusManager::OnSelectChallenge>(this);
    LM::onPerfect->RemoveListener<&BonusManager::OnPerfectFever>(this);
    LM::onPerfectScale->RemoveListener<&BonusManager::OnPerfectScaleFever>(this);
}

// Array order is reading order, so an index here matches the letter tables and the saved count.
// Entries can be null when a label is not set, which is why callers test each one.
std::array<rt::Text*, BonusManager::kLetterCount> BonusManager::Letters() const {
    return {b.get(), o.get(), n.get(), u.get(), s.get()};
}

// ---- plan ------------------------------------------------------------------------------

int BonusManager::GetStartCount() {
    return Saved::startCount.Get();
}

int BonusManager::GetBonusCount() {
    return Saved::BONUS_COUNT.Get();
}

// The count of letters taken doubles as the index of the next one: with 2 taken the result is "N".
// A full row gives an empty string.
std::string BonusManager::GetletterToShow() {
    const int c = GetBonusCount();
    if (c < 0 || c >= kLetterCount) return "";
    return Debug::FORCE_FEVER ? kFeverLetters[c] : kBonusLetters[c];
}

// The more letters are taken, the more starts are needed and the further out the letter lies. With
// 40 starts and 2 letters taken it is drawn from 150 to 300; with 40 starts and 3 taken the result
// is -1, no platform.
int BonusManager::GetPlatformPositionToShow() {
    if (Debug::FORCE_FEVER) return 0;
    const int s = GetStartCount(), c = GetBonusCount();
    if (s >= 2 && c == 0) return Util::GetRandomInt(30, 50);
    if (s >= 5 && c == 1) return Util::GetRandomInt(50, 70);
    if (s >= 30 && c == 2) return Util::GetRandomInt(150, 300);
    if (s >= 150 && c == 3) return Util::GetRandomInt(300, 600);
    if (s >= 400 && c == 4) return Util::GetRandomInt(600, 1000);
    if (s >= 2000 && c == 5) return Util::GetRandomInt(1000, 2000);
    return -1;
}

// Decides separately from the position whether a letter appears, with its own start thresholds: 3
// starts and no letters yield a position but false here. With 60 starts and 2 letters x is 70, so
// about 70 runs in 100 pass.
bool BonusManager::Show() {
    if (Challenge::IsCountingChallenge()) return false;
    const int s = GetStartCount(), c = GetBonusCount();
    if (Debug::FORCE_FEVER || (s >= 5 && c == 0)) return true;
    float x = -1;
    if (s >= 15 && c == 1)
        x = 80;
    else if (s >= 50 && c == 2)
        x = 70;
    else if (s >= 150 && c == 3)
        x = 60;
    else if (s >= 300 && c == 4)
        x = 50;
    else if (s >= 700 && c == 5)
        x = 40;
    if (x < 0) return false;
    return Util::GetRandomNumber(0.0f, 100.0f) < x;
}

void BonusManager::Refresh() {
    // Forced fever replaces the drawn position: a feverCount of 0 gives platform 15, a feverCount
    // of 1 gives 20.
    platformPositiontoShow = Debug::FORCE_FEVER ? 5 * feverCount + 15 : GetPlatformPositionToShow();
    letterToShow = GetletterToShow();
    canShow = Show();
}

// ---- lifecycle -------------------------------------------------------------------------

rt::Routine BonusManager::StartSequence() {
    while (world().scenes().activeSceneIndex() != kGameSceneIndex) co_await rt::NextFrame();
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    Subscribe();
    // The row is rebuilt with every game scene, after that scene's load was announced: the
    // load that created it is counted here.
    OnSceneLoaded();
    DOHide();
}

void BonusManager::Subscribe() {
    using LM = ListenerManager;
    if (Debug::FORCE_FEVER) {
        LM::onPerfect->RemoveListener<&BonusManager::OnPerfectFever>(this);
        LM::onPerfect->AddListener<&BonusManager::OnPerfectFever>(this);
    }
    LM::onGameStart->AddListener<&BonusManager::OnGameStart>(this);
    LM::onSceneLoading->AddListener<&BonusManager::DOHide>(this);
    LM::onCollectBonus->AddListener<&BonusManager::OnCollectBonus>(this);
    LM::onSceneLoaded->AddListener<&BonusManager::OnSceneLoaded>(this);
    LM::onSelectChallenge->AddListener<&BonusManager::OnSelectChallenge>(this);
}

// A challenge is chosen after the load planned this run's letter: a counting challenge gets
// none, and closing it plans the run's letter anew. Once a letter lies on a platform the plan
// is spent.
void BonusManager::OnSelectChallenge(ChallengeLevel*) {
    if (alreadyShow) return;
    if (Challenge::IsCountingChallenge())
        canShow = false;
    else
        Refresh();
}

void BonusManager::OnSceneLoaded() {
    // A countdown left from the previous run is stopped without going through FeverModeEnd, so no
    // onFeverModeEnd is sent here.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    feverRunning_ = false;
    alreadyShow = false;
    if (Debug::FORCE_FEVER) Saved::BONUS_COUNT.Delete();
    // Counted before Refresh, so the plan already includes the run about to start.
    Saved::startCount.Add(1);
    const auto letters = Letters();
    for (int k = 0; k < kLetterCount; ++k) {
        rt::Text* t = letters[size_t(k)];
        if (!t) continue;
        // Scale tweens hang on the transform and fades on the text, so both are killed; a tween
        // still running would overwrite the values set below.
        rt::DOKill(t->transform());
        rt::DOKill(t);
        t->color.a = 0;
        SetLetterScale(t, 0);
        if (Debug::FORCE_FEVER) t->text = kFeverLetters[k];
    }
    Refresh();
}

// ---- the row ---------------------------------------------------------------------------

void BonusManager::SetLetterScale(rt::Text* letter, float s) {
    letter->transform()->SetLocalScale({s, s, s});
}

void BonusManager::SetAnchor() {
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    rect->transform()->SetLocalScale(rt::Vec3::One());
}

void BonusManager::OnGameStart() {
    if (GlobalVariable::isRaceMode() || Challenge::IsCountingChallenge()) return;
    SetAnchor();
    DOShow();
}

// With 2 letters taken, the first two come in opaque and the other three at alpha. With none taken
// the row stays hidden.
void BonusManager::DOShow() {
    const int c = GetBonusCount();
    if (c <= 0) return;
    const auto letters = Letters();
    for (int k = 0; k < kLetterCount; ++k)
        if (rt::Text* t = letters[size_t(k)]) DOEffectIN(t, k < c, k, k == kLetterCount - 1);
}

void BonusManager::DOEffectIN(rt::Text* letter, bool unlocked, int k, bool) {
    rt::DOKill(letter->transform());
    rt::DOKill(letter);
    letter->color.a = unlocked ? 1.0f : alpha;
    SetLetterScale(letter, 0);
    // The delay staggers the row: the first letter starts at once, the fifth after 0.4 s. The real
    // clock keeps this independent of game time scaling.
    rt::DOScale(letter->transform(), rt::Vec3::One(), 0.3f)
        .SetDelay(0.1f * float(k))
        .SetRealClock();
}

void BonusManager::DOHide() {
    for (rt::Text* t : Letters()) {
        if (!t) continue;
        rt::DOKill(t->transform());
        rt::DOKill(t);
        rt::DOFade(t, &t->color, 0, 1.0f).SetRealClock();
        // Zero scale hides the letter immediately; the fade only brings its alpha down behind
        // that.
        SetLetterScale(t, 0);
    }
}

void BonusManager::OnCollectBonus() {
    if (GlobalVariable::isFeverMode) return;
    alreadyShow = false;
    // Saturating, so a count at the integer limit stays there instead of wrapping to a negative
    // one.
    const int i = SaturatingAdd(GetBonusCount(), 1);
    Saved::BONUS_COUNT.Set(i);
    // Must run before StartFeverMode, which resets the saved count that DOCollectEffect uses to
    // find the label.
    DOCollectEffect();
    if (Debug::FORCE_FEVER && i > 4) StartFeverMode();
}

void BonusManager::DOCollectEffect() {
    PlayHaptic(rt::HapticKind::Success);
    const int k = GetBonusCount() - 1;
    // Past the fifth letter there is no label left to light up.
    if (k < 0 || k >= kLetterCount) return;
    rt::Text* t = Letters()[size_t(k)];
    if (!t) return;
    rt::DOKill(t->transform());
    rt::DOKill(t);
    // The letter lights up either way; only the throbbing goes with reduced motion.
    if (!Accessibility::ReducedMotion())
        rt::DOScale(t->transform(), rt::Vec3{2, 2, 2}, 0.3f)
            .SetLoops(6, rt::LoopType::Yoyo)
            .SetRealClock();
    rt::DOFade(t, &t->color, 1, 1.0f).SetRealClock();
}

// ---- fever -----------------------------------------------------------------------------

void BonusManager::StartFeverMode() {
    if (GlobalVariable::isFeverMode || feverRunning_) return;
    feverRunning_ = true;
    rt::log::Info("Fever mode on at " + std::to_string(rt::Time::realtimeSinceStartup()) + " s");
    ListenerManager::onFeverModeStart->Invoke();
    Saved::BONUS_COUNT.Set(0);
    countdown_ = StartRoutine(FeverCountdown());
    // Removing first keeps a single registration, so one perfect landing cannot add its extra
    // second twice.
    ListenerManager::onPerfectScale->RemoveListener<&BonusManager::OnPerfectScaleFever>(this);
    ListenerManager::onPerfectScale->AddListener<&BonusManager::OnPerfectScaleFever>(this);
}

rt::Routine BonusManager::FeverCountdown() {
    timeFeverMode = kFeverSeconds;
    if (rect) {
        rect->transform()->SetLocalScale({2, 2, 0});
        rect->SetAnchoredPosition(feverPosition);
    }
    const auto letters = Letters();
    for (rt::Text* t : letters) {
        if (!t) continue;
        rt::DOKill(t);
        t->color.a = 1;
    }
    while (true) {
        if (timeFeverMode <= 0) {
            countdown_ = {};
            FeverModeEnd();
            co_return;
        }
        ListenerManager::onFeverCountdown->Invoke(timeFeverMode);
        timeFeverMode = std::min(timeFeverMode, kFeverSeconds);
        timeFeverMode -= rt::Time::deltaTime();
        for (int i = 0; i < kLetterCount; ++i) {
            rt::Text* t = letters[size_t(i)];
            if (!t) continue;
            rt::DOKill(t->transform());
            const float f = float(i);
            SetLetterScale(t, timeFeverMode >= f + 1 ? 1.0f : std::max(0.0f, timeFeverMode - f));
        }
        co_await rt::NextFrame();
    }
}

// Also works when called from outside the countdown: the routine is then still running and is
// stopped here.
void BonusManager::FeverModeEnd() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    feverRunning_ = false;
    for (rt::Text* t : Letters())
        if (t) {
            rt::DOKill(t->transform());
            SetLetterScale(t, 0);
        }
    // Detached before the Invoke(true) below, which would otherwise call back into this row and
    // add a second.
    ListenerManager::onPerfectScale->RemoveListener<&BonusManager::OnPerfectScaleFever>(this);
    ListenerManager::onFeverModeEnd->Invoke();
    ListenerManager::onPerfectScale->Invoke(true);
    // Undoes the doubled scale and shifted position that FeverCountdown gave the row.
    SetAnchor();
}
