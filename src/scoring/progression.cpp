#include "scoring/progression.h"

#include <algorithm>
#include <climits>

#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "economy/wheel_of_fortune_helper.h"
#include "gameplay/game_manager.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/tween/shortcuts.h"
#include "publisher/event_manager.h"
#include "publisher/quivra_kit.h"
#include "publisher/quivra_kit_ab_testing.h"
#include "scoring/term.h"

namespace {
void SetShown(rt::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
rt::RectTransform* RectOf(rt::SceneObject* o) {
    return o ? o->GetComponent<rt::RectTransform>() : nullptr;
}
void HideCrossPromo() {
    try {
        QuivraKit::HideCrossPromo();
    } catch (...) {
    }
}
}  // namespace

int Progression::level() {
    // Reads the saved value afresh on each call, so m_level is only the latest copy. A stored 0 or
    // -3 comes back as 1, which keeps the target from collapsing to zero.
    m_level = std::max(1, Saved::Progression_Level.Get());
    return m_level;
}

void Progression::level(int value) {
    m_level = std::max(1, value);
    Saved::Progression_Level.Set(m_level);
}

// ---- start-up --------------------------------------------------------------------------

void Progression::Awake() {
    canvasGroup = gameObject()->GetComponent<rt::CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = 0;
    SetShown(buttonUnlockLevel.get(), false);
    if (fillImagesParent) {
        const auto& segments = fillImagesParent->gameObject()->children();
        if (!segments.empty()) {
            // The first and last children mark the two ends of the marker's path, so the order of
            // the segments in the scene matters.
            fillImageFirst = RectOf(segments.front());
            fillImageLast = RectOf(segments.back());
        }
    }
}

void Progression::Start() {
    StartRoutine(StartUp());
}

// Waits until the A/B object exists before deciding whether the bar stays. Until then started_ is
// false and Update leaves the bar alone; when the bar is destroyed, started_ is never set.
rt::Routine Progression::StartUp() {
    co_await rt::NextFrame();
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    if (!Debug::FORCE_ACTIVATE_WHEEL_OF_FORTUNE) {
        world().Destroy(gameObject());
        co_return;
    }
    started_ = true;
    UpdateProgression();
}

void Progression::OnEnable() {
    // Must come first: the offer test below reads progression. With a target of 1000, 350 points
    // qualify for the video offer and 250 do not.
    UpdateProgression();
    if (textLevel) textLevel->text = std::to_string(level());
    bool offer = false;
    if (progression > 0.3f && QuivraKitABTesting::instance) {
        try {
            offer = QuivraKit::IsRewardedVideoAvailable();
        } catch (...) {
        }
    }
    SetShown(buttonUnlockLevel.get(), offer);
}

void Progression::Update() {
    if (started_) UpdateProgression();
}

// ---- the bar ---------------------------------------------------------------------------

void Progression::UpdateProgression() {
    targetPoint = targetDefault * float(level());
    cumulatedPoint = float(Util::GetCumulatedScore());
    progression = targetPoint > 0 ? cumulatedPoint / targetPoint : 1;
    const bool isFull = targetPoint <= cumulatedPoint;
    // The bar stays full until the prize is claimed; the open wheel must not be offered again.
    const bool offer = isFull && !wheelOfFortuneCanvas;
    if (isFull) {
        HideCrossPromo();
        SetShown(buttonUnlockLevel.get(), false);
    }
    SetShown(buttonWheelOfFortune.get(), offer);
    SetShown(imageRayonFade.get(), offer);
    progression = std::clamp(progression, 0.0f, 1.0f);

    // The marker and the segments share the bar's frame, so positions compare directly.
    if (!avatar || !fillImageFirst || !fillImageLast) return;
    const rt::Vec2 a = fillImageFirst->anchoredPosition(), b = fillImageLast->anchoredPosition();
    avatar->SetAnchoredPosition(a + (b - a) * progression);
    if (!fillImagesParent) return;
    for (rt::SceneObject* child : fillImagesParent->gameObject()->children()) {
        rt::RectTransform* r = RectOf(child);
        rt::Graphic* g = child->GetComponent<rt::Graphic>();
        if (!r || !g) continue;
        g->color =
            isFull || r->anchoredPosition().x < avatar->anchoredPosition().x ? colored : normal;
    }
}

void Progression::Show() {
    // Set to zero before activation, so the bar does not flash at its old opacity ahead of the
    // fade.
    if (canvasGroup) canvasGroup->alpha = 0;
    gameObject()->SetActive(true);
    if (canvasGroup) rt::DOFloat(canvasGroup.get(), &canvasGroup->alpha, 1, 0.3f).SetRealClock();
}

void Progression::Hide() {
    if (!canvasGroup) {
        gameObject()->SetActive(false);
        return;
    }
    // The fade outlives this call, so the callback holds a Ref and checks it in case the object is
    // destroyed meanwhile.
    rt::Ref<rt::SceneObject> self = gameObject();
    rt::DOFloat(canvasGroup.get(), &canvasGroup->alpha, 0, 0.3f).SetRealClock().OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void Progression::OnClickedUnlockLevel() {
    SetShown(buttonUnlockLevel.get(), false);
    rt::Ref<Progression> self = this;
    try {
        QuivraKit::ShowRewardedVideo([self](bool watched) {
            if (!self || !watched) return;
            Util::ForceCumulatedScore(SaturatingAdd(int(self->targetPoint), 1));
            Prefs::Save();  // the video was watched: the full bar must survive a crash
        });
    } catch (...) {
    }
}

// ---- the wheel -------------------------------------------------------------------------

void Progression::OnClickedOpenWheelOfFortune() {
    HideCrossPromo();
    const int current = level();
    // Nothing is spent while there is no wheel to open: the full bar stays full.
    if (!SpawnWheelOfFortune(current)) return;
    try {
        EventManager::OnClickedWheelOfFortune(current);
    } catch (...) {
    }
    // The level and the bar move on only when the prize is paid (at the claim, in the same
    // save): a game closed before the claim finds the bar full and the wheel still to spin.
    SetShown(buttonWheelOfFortune.get(), false);
    SetShown(imageRayonFade.get(), false);
    SetShown(wheelOfFortuneCanvas.get(), true);
    if (buttonLaunch) buttonLaunch->interactable = true;
    UpdateProgression();
}

bool Progression::SpawnWheelOfFortune(int forLevel) {
    // The wheel screen is its own feature; until the scene has one this button opens nothing.
    if (!wheelOfFortuneTemplate) {
        rt::log::Info("Progression: the wheel of fortune is not available yet (level " +
                      std::to_string(forLevel) + ")");
        return false;
    }
    wheelOfFortuneCanvas = world().Instantiate(wheelOfFortuneTemplate.get());
    WheelOfFortuneHelper* helper =
        wheelOfFortuneCanvas
            ? wheelOfFortuneCanvas->GetComponentInChildren<WheelOfFortuneHelper>(true)
            : nullptr;
    if (helper) {
        if (helper->wheelOfFortuneCanvas) wheelOfFortuneCanvas = helper->wheelOfFortuneCanvas;
        _Game = helper->_Game;
        imageCongratulation = helper->imageCongratulation;
        buttonLaunch = helper->buttonLaunch;
        textCongratulation = helper->textCongratulation;
        buttonCongratulationClaim = helper->buttonCongratulationClaim;
        buttonCongratulationClaimX2 = helper->buttonCongratulationClaimX2;
        // Held as a Ref because segmentValue may be called after the helper is gone; the prize
        // then reads as 0.
        rt::Ref<WheelOfFortuneHelper> h = helper;
        segmentValue = [h](int index) { return h ? h->Value(index) : 0.0f; };
    }
    SetShown(imageCongratulation.get(), false);
    // Each opening creates a new screen, so the listeners are attached again here and dropped in
    // DestroyWheelOfFortune.
    if (_Game) _Game->onSpinFinished.AddListener<&Progression::CollectReward>(this);
    if (buttonCongratulationClaim)
        buttonCongratulationClaim->onClick.AddListener<&Progression::OnClickedButtonCongratulation>(
            this);
    if (buttonCongratulationClaimX2)
        buttonCongratulationClaimX2->onClick
            .AddListener<&Progression::OnClickedButtonCongratulationWithRewarded>(this);
    // Receives the level from before the raise, since the caller spawns the wheel first and levels
    // up afterwards.
    if (helper) helper->Init(float(forLevel));
    return wheelOfFortuneCanvas != nullptr;
}

std::string Progression::CongratulationText(int diamonds) {
    return Scoring::Term("CONGRATULATION_WHEEL", "Congratulations! You earn") + "\n" +
           std::to_string(diamonds) + " " + Scoring::Term("DIAMONDS", "diamonds");
}

void Progression::CollectReward(int index) {
    if (_Game) _Game->onSpinFinished.RemoveListener<&Progression::CollectReward>(this);
    // A very high level makes prizes past the int range: held to its top.
    const float value = segmentValue ? segmentValue(index) : 0.0f;
    rewardDiamonds = value >= 2147483520.0f ? INT_MAX : value > 0 ? int(value) : 0;
    if (textCongratulation) textCongratulation->text = CongratulationText(rewardDiamonds);
    SetShown(imageCongratulation.get(), true);
}

// Detaches the listeners and clears the references to the old screen. rewardDiamonds is left alone
// on purpose of order: the claim calls this first and pays from that field next.
void Progression::DestroyWheelOfFortune() {
    if (_Game) _Game->onSpinFinished.RemoveAllListeners();
    if (buttonCongratulationClaim) buttonCongratulationClaim->onClick.RemoveAllListeners();
    if (buttonCongratulationClaimX2) buttonCongratulationClaimX2->onClick.RemoveAllListeners();
    if (wheelOfFortuneCanvas) world().Destroy(wheelOfFortuneCanvas.get());
    wheelOfFortuneCanvas = nullptr;
    imageCongratulation = nullptr;
    buttonLaunch = nullptr;
    _Game = nullptr;
    segmentValue = nullptr;
}

void Progression::OnClickedButtonCongratulation() {
    if (videoClaimRunning_) return;  // the video's answer pays
    PayPrize();
}

void Progression::PayPrize() {
    // Paid once: the prize is -1 again once claimed, and before the wheel has stopped.
    if (rewardDiamonds < 0) return;
    DestroyWheelOfFortune();
    const int prize = rewardDiamonds;
    {
        Prefs::Batch commit;  // the prize, the next level and the emptied bar: one save
        Util::EarnDiamonds(prize);
        level(SaturatingAdd(level(), 1));
        Util::ResetCumulatedScore();
        Prefs::Save();
    }
    rewardDiamonds = -1;
    if (textLevel) textLevel->text = std::to_string(level());
    UpdateProgression();
    if (GameManager* gm = GameManager::instance) gm->ShowDiamondSuccess(prize);
    if (Debug::FORCE_ACTIVATE_GAME_OVER_MENU) {
        ListenerManager::doBlockTouch->Invoke(false);
        return;
    }
    ListenerManager::onClickDailyGiftStart->Invoke();
    ListenerManager::doBlockTouch->Invoke(true);
    GameManager* gm = GameManager::instance;
    if (!gm) {
        ListenerManager::doBlockTouch->Invoke(false);
        ListenerManager::onClickDailyGiftEnd->Invoke();
        return;
    }
    gm->AnimPlayerSuccess([] { ListenerManager::doBlockTouch->Invoke(true); },
                          [] {
                              ListenerManager::doBlockTouch->Invoke(false);
                              ListenerManager::onClickDailyGiftEnd->Invoke();
                          });
}

void Progression::OnClickedButtonCongratulationWithRewarded() {
    if (videoClaimRunning_ || rewardDiamonds < 0) return;
    videoClaimRunning_ = true;
    rt::Ref<Progression> self = this;
    auto claim = [self](bool watched) {
        if (!self) return;
        self->videoClaimRunning_ = false;
        if (self->rewardDiamonds < 0) return;
        if (watched)
            self->rewardDiamonds = SaturatingAdd(self->rewardDiamonds, self->rewardDiamonds);
        self->PayPrize();
    };
    try {
        QuivraKit::ShowRewardedVideo(claim);
    } catch (...) {
        claim(false);
    }
}
