#include "shell/canvas_menu_manager.h"

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/tb_utils.h"
#include "gameplay/game_manager.h"
#include "platform/runtime/world.h"
#include "platform/services/device_info.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/tween/shortcuts.h"
#include "publisher/quivra_kit.h"
#include "publisher/quivra_kit_ab_testing.h"
#include "race/button_switch_mode.h"
#include "scoring/bonus_manager.h"
#include "scoring/progression.h"
#if __has_include("challenges/challenge_level.h")
#include "challenges/challenge_level.h"
// Lets IsChallenge look inside a level; without the header only a null test is possible.
#define POGWARD_HAS_CHALLENGE_LEVEL 1
#endif

namespace Tobrelle::Menu {

namespace {

// Sets z to 0 like the tween targets below, so z has nothing to animate.
void SetScaleXY(rt::RectTransform* r, float s) {
    r->transform()->SetLocalScale({s, s, 0});
}

rt::RectTransform* RectOf(rt::SceneObject* o) {
    return o ? o->GetComponent<rt::RectTransform>() : nullptr;
}

// Switches the object and the text component together, so a label disabled on either level becomes
// visible again.
void ShowLabel(rt::Text* t, bool on) {
    if (!t) return;
    t->gameObject()->SetActive(on);
    t->SetEnabled(on);
}

// The title's race-mode switch, when the scene has one.
void ShowSwitchMode(bool on) {
    ButtonSwitchMode* b = ButtonSwitchMode::instance;
    if (!b) return;
    if (on)
        b->Show();
    else
        b->Hide();
}

bool IsChallenge(const ChallengeLevel* level) {
#ifdef POGWARD_HAS_CHALLENGE_LEVEL
    // A level object can exist and still report itself as null; that counts as no challenge.
    return level && !level->isNull();
#else
    return level != nullptr;  // without the challenge model every run is a plain one
#endif
}

}  // namespace

void CanvasMenuManager::Awake() {
    instance = this;
    if (myCanvasGroup) {
        myCanvasGroup->alpha = 1;
        myCanvasGroup->interactable = true;
        myCanvasGroup->blocksTouches = true;
    }
    // The title grows in once, when the start-up asks for it: shown at full size from the
    // scene load it would pop in, vanish when the road is laid and grow in again.
    PrepareScale();
    // The handler is subscribed later, in StartUp, so the plain labels are set here by a direct
    // call.
    OnSelectChallenge(nullptr);
}

void CanvasMenuManager::Start() {
    StartRoutine(StartUp());
}

void CanvasMenuManager::OnDestroy() {
    // Another menu may have taken over the pointer in its own Awake before this one is destroyed;
    // the check leaves that pointer intact.
    if (instance == this) instance = nullptr;
}

// Events raised before Subscribe do not reach this menu, which is why the current race mode is
// applied by a direct call at the end.
rt::Routine CanvasMenuManager::StartUp() {
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    co_await rt::NextFrame();
    // Up to this point the class leaves both flags at false, so a call to ShowProgression would
    // switch the bar off.
    activateDailyReward = Debug::FORCE_ACTIVATE_DAILY_GIFT;
    activateWheelOfFortune = Debug::FORCE_ACTIVATE_WHEEL_OF_FORTUNE;
    if (gameOverMenu) {
        if (Debug::FORCE_ACTIVATE_GAME_OVER_MENU) {
            // The kept panel waits inactive and transparent until ShowGameOverMenu switches it on
            // and fades it in.
            gameOverMenu->gameObject()->SetActive(false);
            gameOverMenu->alpha = 0;
            gameOverMenu->interactable = false;
            gameOverMenu->blocksTouches = false;
        } else {
            world().Destroy(gameOverMenu->gameObject());
        }
    }
    if (tutoAtStart) tutoAtStart->gameObject()->SetActive(true);
    Subscribe();
    OnRaceModeClicked(GlobalVariable::isRaceMode());
}

void CanvasMenuManager::Subscribe() {
    using LM = ListenerManager;
    LM::onGameStart->AddListener<&CanvasMenuManager::OnGameStart>(this);
    LM::onOpenShop->AddListener<&CanvasMenuManager::OnOpenShop>(this);
    LM::onCloseShop->AddListener<&CanvasMenuManager::OnCloseShop>(this);
    LM::onUpdateWorldBuilder->AddListener<&CanvasMenuManager::OnUpdateWorldBuilder>(this);
    LM::onUpdateWorldBuilderDone->AddListener<&CanvasMenuManager::OnUpdateWorldBuilderDone>(this);
    LM::onClickDailyGiftStart->AddListener<&CanvasMenuManager::OnClickDailyGiftStart>(this);
    LM::onClickDailyGiftEnd->AddListener<&CanvasMenuManager::OnClickDailyGiftEnd>(this);
    LM::onSelectChallenge->AddListener<&CanvasMenuManager::OnSelectChallenge>(this);
    // Both scene events go to the same handler, so the challenge texts are reset on each of them.
    LM::onSceneLoading->AddListener<&CanvasMenuManager::OnSceneLoaded>(this);
    LM::onSceneLoaded->AddListener<&CanvasMenuManager::OnSceneLoaded>(this);
    LM::onRaceModeClicked->AddListener<&CanvasMenuManager::OnRaceModeClicked>(this);
}

// ---- Scale tweens ----------------------------------------------------------------------

void CanvasMenuManager::DOScaleIn(rt::RectTransform* r, int i) {
    // Killing the running tween first keeps two tweens from fighting over one scale; growth then
    // restarts from minScale whatever the size was. The index only sets the delay: i = 3 waits 0.1
    // * 3 + 0.1 = 0.4, and with a duration of 0.3 the element is full size at 0.7.
    if (!r) return;
    rt::DOKill(r->transform());
    r->gameObject()->SetActive(true);
    SetScaleXY(r, minScale);
    rt::DOScale(r->transform(), rt::Vec3{1, 1, 0}, scaleDuration)
        .SetDelay(StaggerDelay(i))
        .SetRealClock();
}

void CanvasMenuManager::DOScaleOut(rt::RectTransform* r, int i, bool isEnd) {
    // Starts from the current scale, unlike DOScaleIn, so an element caught halfway shrinks from
    // where it is. Without isEnd the object stays active at minScale.
    if (!r) return;
    rt::DOKill(r->transform());
    r->gameObject()->SetActive(true);
    auto tween = rt::DOScale(r->transform(), rt::Vec3{minScale, minScale, 0}, scaleDuration)
                     .SetDelay(StaggerDelay(i))
                     .SetRealClock();
    // The last index has the longest delay, so its end means its siblings have shrunk too: three
    // children start at 0.1, 0.2 and 0.3 and take equally long.
    if (!isEnd) return;
    // The last element of a group switches the whole group off once it has shrunk.
    rt::Ref<rt::SceneObject> parent = r->gameObject()->parent();
    // The captured group is tested when the tween ends, since it may be gone by then.
    tween.OnComplete([parent] {
        if (!parent) return;
        for (auto* child : parent->children()) child->SetActive(false);
    });
}

void CanvasMenuManager::ScaleOutChildren(rt::RectTransform* parent) {
    // A static method has no menu of its own, so it borrows the instance for the tweens and does
    // nothing without one.
    if (!parent || !instance) return;
    const auto& children = parent->gameObject()->children();
    const int n = int(children.size());
    for (int k = 0; k < n; ++k) {
        rt::RectTransform* child = RectOf(children[size_t(k)]);
        // A child without a RectTransform is skipped but still uses up its index, so the delays of
        // the others do not shift.
        if (!child) continue;
        rt::DOKill(child->transform());
        instance->DOScaleOut(child, k, k == n - 1);
    }
}

// The first index shifts the whole group in time: with 3 the first child waits 0.4 and the next
// 0.5. RectOf may give null here, which DOScaleIn ignores.
void CanvasMenuManager::ScaleInChildren(rt::RectTransform* parent, int firstIndex) {
    if (!parent || !instance) return;
    const auto& children = parent->gameObject()->children();
    for (size_t k = 0; k < children.size(); ++k)
        instance->DOScaleIn(RectOf(children[k]), int(k) + firstIndex);
}

void CanvasMenuManager::GroupScaleOut() {
    ScaleOutChildren(topLeftButtonParent.get());
    ScaleOutChildren(centerButtonParent.get());
}

// Shrinks the elements at once, without a tween, and leaves their active state alone. DOStart
// grows the same set again; an element added here needs a matching DOScaleIn there, or it stays
// tiny.
void CanvasMenuManager::PrepareScale() {
    for (auto* group : {topLeftButtonParent.get(), centerButtonParent.get()}) {
        if (!group) continue;
        for (auto* child : group->gameObject()->children())
            if (auto* r = RectOf(child)) SetScaleXY(r, minScale);
    }
    for (auto* r : {tutoAtStart.get(), bestScore.get(), diamonds.get()})
        if (r) SetScaleXY(r, minScale);
}

// ---- Screens ---------------------------------------------------------------------------

void CanvasMenuManager::ScaleInTitle() {
    // The top left group begins at 0.1, the centre group and the hint at 0.4, the best score at
    // 0.5.
    ScaleInChildren(topLeftButtonParent.get(), 0);
    ScaleInChildren(centerButtonParent.get(), 3);
    DOScaleIn(tutoAtStart.get(), 3);
    DOScaleIn(bestScore.get(), 4);
}

// StartUp leaves the title shrunk; this call brings it in. A repeated call restarts the growth
// from minScale.
void CanvasMenuManager::DOStart() {
    ScaleInTitle();
    DOScaleIn(diamonds.get(), 3);
    // A challenge's title has no mode switch (it is no race).
    ShowSwitchMode(!challengeSelected_);
    ShowProgression();
}

void CanvasMenuManager::HideProgression() {
    if (!progression) return;
    // With the wheel of fortune off the bar is simply switched off.
    if (Progression* p =
            activateWheelOfFortune ? progression->GetComponent<Progression>() : nullptr)
        p->Hide();
    else
        progression->SetActive(false);
}

// The bar joins every title screen while the wheel of fortune is on.
void CanvasMenuManager::ShowProgression() {
    if (!progression) return;
    // A missing Progression component leads to the same branch as a switched-off wheel, so even
    // this method can end with the bar inactive.
    if (Progression* p =
            activateWheelOfFortune ? progression->GetComponent<Progression>() : nullptr)
        p->Show();
    else
        progression->SetActive(false);
}

// Clears the title and brings in the run's display. The diamond counter also belongs to the title,
// so here it grows a second time from minScale, at delay 0.1, ahead of the score at 0.5.
void CanvasMenuManager::OnGameStart() {
    HideCrossPromo();
    GroupScaleOut();
    DOScaleOut(tutoAtStart.get(), 0, false);
    DOScaleOut(bestScore.get(), 1, false);
    HideProgression();
    DOScaleIn(diamonds.get(), 0);
    DOScaleIn(scoreInGame.get(), 4);
    ShowSwitchMode(false);
    TBUtils::SetFrameRate();
}

// Not registered in Subscribe, so callers invoke it directly.
void CanvasMenuManager::OnGameOver() {
    if (BonusManager* bonus = BonusManager::instance) bonus->OnGameOver();
    DOScaleOut(scoreInGame.get(), 0, false);
    DOScaleOut(diamonds.get(), 0, false);
}

void CanvasMenuManager::OnOpenShop() {
    if (myCanvasGroup) {
        rt::DOFloat(myCanvasGroup.get(), &myCanvasGroup->alpha, 0, 0.1f);
        // Input stops at once, not at the end of the fade, so a half-faded button takes no press.
        myCanvasGroup->interactable = false;
        myCanvasGroup->blocksTouches = false;
    }
    if (pointText) SetScaleXY(pointText->gameObject()->GetComponent<rt::RectTransform>(), minScale);
    HideProgression();
    ShowSwitchMode(false);
    HideCrossPromo();
}

void CanvasMenuManager::OnCloseShop() {
    if (buttonHideDecor) buttonHideDecor->SetActive(true);
    RestorePointText(GlobalVariable::isRaceMode());
    DOStart();
    if (myCanvasGroup) {
        rt::DOFloat(myCanvasGroup.get(), &myCanvasGroup->alpha, 1, 0.2f);
        myCanvasGroup->interactable = true;
        myCanvasGroup->blocksTouches = true;
    }
}

// The world builder is handled like the shop: the overlay leaves on the update event and returns
// on the done event, whatever the level.
void CanvasMenuManager::OnUpdateWorldBuilder(int) {
    OnOpenShop();
}

void CanvasMenuManager::OnUpdateWorldBuilderDone(int) {
    OnCloseShop();
}

// Hides the elements one by one instead of fading the canvas group, so the overlay keeps its alpha
// and input. The diamond counter is left as it is.
void CanvasMenuManager::OnClickDailyGiftStart() {
    GroupScaleOut();
    if (auto* r = pointText ? pointText->gameObject()->GetComponent<rt::RectTransform>() : nullptr)
        SetScaleXY(r, minScale);
    DOScaleOut(tutoAtStart.get(), 0, false);
    DOScaleOut(bestScore.get(), 1, false);
    HideProgression();
    ShowSwitchMode(false);
    HideCrossPromo();
    DOScaleOut(scoreInGame.get(), 4, false);
}

void CanvasMenuManager::OnClickDailyGiftEnd() {
    if (buttonHideDecor) buttonHideDecor->SetActive(true);
    RestorePointText(GlobalVariable::isRaceMode());
    ScaleInTitle();
    if (activateWheelOfFortune && Saved::GAME_OVER_COUNT_PROGRESSION.Get() != 0)
        ShowProgression();
    else if (progression)
        progression->SetActive(false);  // switched off, not faded: no bar before a game over
    ShowSwitchMode(true);
}

void CanvasMenuManager::OnRaceModeClicked(bool isRaceMode) {
    if (bestScore)
        if (auto* g = bestScore->gameObject()->GetComponent<rt::CanvasGroup>())
            g->alpha = isRaceMode ? 0.0f : 1.0f;
    RestorePointText(isRaceMode);
}

// Half size in race mode, where the label shows no run score. Nothing else grows it back
// once the shop, an upgrade or the daily gift has shrunk it, and it would stay hidden for
// the whole next run.
void CanvasMenuManager::RestorePointText(bool isRaceMode) {
    if (!pointText) return;
    const float s = isRaceMode ? 0.5f : 1.0f;
    pointText->transform()->SetLocalScale({s, s, s});
}

void CanvasMenuManager::OnSelectChallenge(ChallengeLevel* challengeLevel) {
    // A challenge is no race: its title hides the mode switch, and leaving the challenge
    // gives the switch back to the title.
    challengeSelected_ = IsChallenge(challengeLevel);
    ShowSwitchMode(!challengeSelected_);
    if (!challengeSelected_) {
        ShowLabel(bestScoreText.get(), true);
        ShowLabel(pointText.get(), true);
        ShowLabel(challengeType.get(), false);
        ShowLabel(challengeTarget.get(), false);
    } else {
        ShowLabel(bestScoreText.get(), false);
        ShowLabel(pointText.get(), false);
        ShowLabel(challengeType.get(), true);
        ShowLabel(challengeTarget.get(), true);
        for (auto* label : {challengeType.get(), challengeTarget.get()}) {
            if (!label) continue;
            auto* r = label->gameObject()->GetComponent<rt::RectTransform>();
            if (!r) continue;
            // The zero lasts only when an ancestor is inactive. Otherwise DOScaleIn replaces it at
            // once with minScale and starts growing the label after 0.4.
            r->transform()->SetLocalScale({0, 0, 0});
            if (label->gameObject()->activeInHierarchy()) DOScaleIn(r, 3);
        }
    }
    // Cleared on both branches, so a target text has to be written after this handler has run.
    if (challengeTarget) challengeTarget->text.clear();
}

void CanvasMenuManager::OnSceneLoaded() {
    if (challengeType) challengeType->text = " ";
    if (challengeTarget) challengeTarget->text.clear();
}

// ---- Cross promotion and the optional game-over panel ---------------------------------

void CanvasMenuManager::ShowCrossPromo() {
    // The catch-all keeps a failing promotion call from interrupting the menu; HideCrossPromo does
    // the same.
    try {
        rt::log::Info("############### show cross promo?");
        // A call that finds 0 only stores 1 and shows nothing, so the next call shows the panel.
        // ShowGameOverMenu stores 1 before it calls, so from there the panel is requested at once.
        if (Saved::GAME_OVER_COUNT_PROGRESSION.Get() != 0) {
            rt::log::Info("############### show cross promo? ==> YES");
            QuivraKit::ShowCrossPromo();
        } else {
            rt::log::Info("############### show cross promo? ==> NO");
            Saved::GAME_OVER_COUNT_PROGRESSION.Set(1);
            Prefs::Save();
        }
    } catch (...) {
    }
}

void CanvasMenuManager::HideCrossPromo() {
    try {
        QuivraKit::HideCrossPromo();
    } catch (...) {
    }
}

void CanvasMenuManager::ShowGameOverMenu() {
    if (!gameOverMenu) return;
    gameOverMenu->gameObject()->SetActive(true);
    gameOverMenu->alpha = 0;
    gameOverMenu->interactable = true;
    gameOverMenu->blocksTouches = true;
    rt::DOFloat(gameOverMenu.get(), &gameOverMenu->alpha, 1, 0.3f).SetRealClock();
    ShowProgression();  // the run's points have just gone into the bar
    Saved::GAME_OVER_COUNT_PROGRESSION.Set(1);
    Prefs::Save();
    ShowCrossPromo();
}

void CanvasMenuManager::DOHideGameOverMenu() {
    ListenerManager::onAnimFadeInEnd->RemoveListener<&CanvasMenuManager::DOHideGameOverMenu>(this);
}

void CanvasMenuManager::OnClickedRestart() {
    Prefs::Save();
    // Has to come before the fade below, which would otherwise be killed with the rest.
    if (auto* tm = rt::TweenManager::Find()) tm->KillAll();
    // Removing before adding keeps a single registration when restart is pressed more than once.
    ListenerManager::onAnimFadeInEnd->RemoveListener<&CanvasMenuManager::DOHideGameOverMenu>(this);
    ListenerManager::onAnimFadeInEnd->AddListener<&CanvasMenuManager::DOHideGameOverMenu>(this);
    if (!gameOverMenu) return;
    gameOverMenu->interactable = false;
    gameOverMenu->blocksTouches = false;
    // The completion holds its own reference to the panel and uses nothing of this object, so it
    // does not depend on the menu still being there.
    rt::Ref<rt::CanvasGroup> panel = gameOverMenu;
    rt::DOFloat(panel.get(), &panel->alpha, 0, 0.3f).OnComplete([panel] {
        if (!panel) return;
        panel->alpha = 0;
        panel->gameObject()->SetActive(false);
        // Scene activation is allowed and the loading event raised only after the panel is off.
        if (GameManager* gm = GameManager::instance) gm->AllowSceneActivation();
        HideCrossPromo();
        ListenerManager::onSceneLoading->Invoke();
    });
}

bool CanvasMenuManager::isVibrationActivated() const {
    // A preference that was never stored counts as on through the default of 1; missing device
    // information counts as unable to vibrate.
    auto* device = rt::Services::Get().device;
    return device && device->canVibrate && Prefs::GetInt("VIBRATION", 1) == 1;
}

}  // namespace Tobrelle::Menu
