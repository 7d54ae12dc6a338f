#include "economy/button_daily_gift.h"

#include <climits>

#include "core/accessibility.h"
#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "platform/runtime/wall_clock.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/tween/shortcuts.h"
#include "publisher/event_manager.h"
#include "publisher/quivra_kit.h"
#include "publisher/quivra_kit_ab_testing.h"
#include "scoring/term.h"
#include "shell/canvas_menu_manager.h"

namespace Tobrelle::DailyGift {
namespace {

std::string CollectText() {
    return Scoring::Term("collect reward", "Collect!");
}

void HideCrossPromo() {
    try {
        QuivraKit::HideCrossPromo();
    } catch (...) {
    }
}

}  // namespace

int ButtonDailyGift::realAmount() const {
    return GiftAmount(dailyGiftAmount, amountProgress, Saved::ButtonDailyGift_NumOfClick.Get());
}

int ButtonDailyGift::GiftAmount(int first, int progress, int collected) {
    // A long-lived count would overflow an int: the gift stops growing at the top instead.
    const int64_t n = int64_t(first) + int64_t(collected) * int64_t(progress);
    return n > INT_MAX ? INT_MAX : n < 0 ? 0 : int(n);
}

std::string ButtonDailyGift::CountdownText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours wrap at 24, which a wait of eight hours never reaches: 28800 gives "8:0:0" and 3725
    // gives "1:2:5".
    const int64_t h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
}

int64_t ButtonDailyGift::ReadDueTime(int64_t now) {
    const std::string text = Saved::SavedDate.Get();
    std::optional<int64_t> due = rt::WallClock::Parse(text);
    if (!due) {
        // Another language's form or a damaged value: the gift is due now rather than never.
        rt::log::Warning("ButtonDailyGift: unreadable SavedDate \"" + text +
                         "\"; the gift is due now");
        due = now;
    } else if (*due - now > totalTime) {
        // A clock set back would leave the gift days away; one full wait is the most it takes.
        rt::log::Warning("ButtonDailyGift: SavedDate " + text +
                         " lies beyond one wait; moved closer");
        due = now + totalTime;
    } else {
        return *due;
    }
    // The corrected time is stored at once, so the next read finds a valid date and does not push
    // the wait back again.
    Saved::SavedDate.Set(rt::WallClock::Format(*due));
    Prefs::Save();
    return *due;
}

void ButtonDailyGift::OnEnable() {
    StartRoutine(StartUp());
}

void ButtonDailyGift::OnDisable() {
    // The blink may be stopped at any alpha, so the image is made opaque again.
    if (image) {
        rt::DOKill(&image->color);
        image->color.a = 1;
    }
    // This also ends a StartUp still waiting; OnEnable begins it anew.
    StopAllRoutines();
    countdown_ = {};
}

rt::Routine ButtonDailyGift::StartUp() {
    while (!QuivraKitABTesting::instance) co_await rt::NextFrame();
    co_await rt::NextFrame();
    if (!Debug::FORCE_ACTIVATE_DAILY_GIFT) {
        world().Destroy(gameObject());
        // The object is on its way out, so nothing below may start a countdown on it.
        co_return;
    }
    HidePanel();
    if (panelDailyRewarded) panelDailyRewarded->gameObject()->SetActive(false);
    co_await rt::WaitRealSeconds(1);
    StartCountdown();
}

void ButtonDailyGift::StartCountdown() {
    // Stopping the old routine first keeps two countdowns from writing the same text.
    StopCountdown();
    countdown_ = StartRoutine(CheckTimer());
}

void ButtonDailyGift::StopCountdown() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
}

void ButtonDailyGift::HidePanel() {
    if (!panelDailyRewarded) return;
    rt::DOKill(&panelDailyRewarded->alpha);
    panelDailyRewarded->alpha = 0;
    panelDailyRewarded->blocksTouches = false;
    panelDailyRewarded->interactable = false;
}

rt::Routine ButtonDailyGift::CheckTimer() {
    if (image) {
        rt::DOKill(&image->color);
        image->color.a = 1;
    }
    int64_t now = rt::WallClock::Now();
    if (!Saved::SavedDate.Has()) {
        CurrentTime = now + totalTime;
        Saved::SavedDate.Set(rt::WallClock::Format(CurrentTime));
        Prefs::Save();
    }
    SavedTime = ReadDueTime(now);
    RemaningTime = SavedTime - now;
    if (RemaningTime <= 0 && txt_timer) txt_timer->text = CollectText();
    while (RemaningTime > 0) {
        RemaningTime = SavedTime - rt::WallClock::Now();
        if (txt_timer) txt_timer->text = CountdownText(RemaningTime);
        if (RemaningTime > 0) co_await rt::WaitRealSeconds(1);
    }
    canClick = true;
    if (txt_timer) txt_timer->text = CollectText();
    // The gift's blinking says it is ready; reduced motion leaves it lit.
    if (image && !Accessibility::ReducedMotion())
        rt::DOFade(this, &image->color, 0.5f, 0.3f).SetLoops(-1, rt::LoopType::Yoyo);
    countdown_ = {};
}

void ButtonDailyGift::OnClickedOpenPanelReward() {
    if (!canClick) return;
    HideCrossPromo();
    canClick = false;
    try {
        EventManager::OnClickedDailyReward(Saved::ButtonDailyGift_NumOfClick.Get());
    } catch (...) {
    }
    claimable_ = true;
    textToAddBefore = "+" + std::to_string(realAmount());
    if (dailyGiftmainText)
        dailyGiftmainText->text =
            textToAddBefore + " " + Scoring::Term(headlineTerm, headlineEnglish);
    ListenerManager::onClickDailyGiftStart->Invoke();
    StopCountdown();
    if (!panelDailyRewarded) return;
    rt::CanvasGroup* g = panelDailyRewarded.get();
    rt::DOKill(&g->alpha);
    g->alpha = 0;
    g->blocksTouches = true;
    g->interactable = false;
    g->gameObject()->SetActive(true);
    rt::Ref<rt::CanvasGroup> ref = g;
    rt::DOFloat(g, &g->alpha, 1, 0.3f).SetRealClock().OnComplete([ref] {
        if (ref) ref->interactable = true;
    });
}

void ButtonDailyGift::OnClickedGetRewardWithoutRewardedVideo() {
    ListenerManager::doBlockTouch->Invoke(true);
    OnCompleteRewardedVideo(false);
}

void ButtonDailyGift::OnClickedGetRewardWithRewardedVideo() {
    // One claim per opened panel: the panel stops taking touches while the video plays.
    if (panelDailyRewarded) panelDailyRewarded->interactable = false;
    // The video may end after this button is destroyed; the reference is tested before use.
    rt::Ref<ButtonDailyGift> self = this;
    auto done = [self](bool success) {
        if (self) self->OnCompleteRewardedVideo(success);
    };
    try {
        QuivraKit::ShowRewardedVideo(done);
    } catch (...) {
        // A video call that throws counts as unwatched, so the plain amount is still paid.
        done(false);
    }
}

void ButtonDailyGift::OnCompleteRewardedVideo(bool success) {
    // One payment per opened panel, whatever the buttons or the kit's callbacks do.
    if (!claimable_) return;
    claimable_ = false;
    HidePanel();
    const int single = realAmount();
    const int amount = success ? SaturatingAdd(single, single) : single;
    {
        // The diamonds, the count and the next due time go to disk together: a crash keeps
        // the whole gift or leaves it ready to claim again, never half of it.
        Prefs::Batch commit;
        Util::EarnDiamonds(amount);
        Saved::ButtonDailyGift_NumOfClick.Add(1);
        CurrentTime = rt::WallClock::Now() + totalTime;
        Saved::SavedDate.Set(rt::WallClock::Format(CurrentTime));
        Prefs::Save();
    }
    GameManager* gm = GameManager::instance;
    if (gm) gm->ShowDiamondSuccess(amount);
    if (CanvasMenuManager* m = CanvasMenuManager::instance)
        if (!gm && m->diamondText) m->diamondText->text = std::to_string(Util::GetDiamond());
    ListenerManager::doBlockTouch->Invoke(true);
    rt::Ref<ButtonDailyGift> self = this;
    auto end = [self] {
        ListenerManager::doBlockTouch->Invoke(false);
        ListenerManager::onClickDailyGiftEnd->Invoke();
        if (self && self->isActiveAndEnabled()) self->StartCountdown();
    };
    if (gm)
        gm->AnimPlayerSuccess([] { ListenerManager::doBlockTouch->Invoke(true); }, end);
    else
        end();
}

}  // namespace Tobrelle::DailyGift
