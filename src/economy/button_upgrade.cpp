#include "economy/button_upgrade.h"

#include <string>

#include "core/listener_manager.h"
#include "economy/upgrade_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/button.h"

using LM = ListenerManager;

void ButtonUpgrade::Awake() {
    if (auto* b = gameObject()->GetComponent<rt::Button>())
        b->onClick.AddListener<&ButtonUpgrade::OnTapped>(this);
}

void ButtonUpgrade::OnEnable() {
    Refresh();
}

void ButtonUpgrade::Start() {
    StartRoutine(SubscribeNextFrame());
}

rt::Routine ButtonUpgrade::SubscribeNextFrame() {
    co_await rt::NextFrame();
    LM::onSceneLoaded->AddListener<&ButtonUpgrade::Refresh>(this);
    LM::onAdd1Diamond->AddListener<&ButtonUpgrade::Refresh>(this);
    LM::onDiamiond->AddListener<&ButtonUpgrade::OnDiamond>(this);
    LM::onUpdateWorldBuilderDone->AddListener<&ButtonUpgrade::OnUpdateWorldBuilderDone>(this);
    subscribed_ = true;
    // Catches up on changes made during the frame before the listeners were in place.
    Refresh();
}

void ButtonUpgrade::OnDestroy() {
    // The button can be destroyed before the delayed subscription, or after the events themselves
    // are gone.
    if (!subscribed_ || !LM::onSceneLoaded) return;
    LM::onSceneLoaded->RemoveListener<&ButtonUpgrade::Refresh>(this);
    LM::onAdd1Diamond->RemoveListener<&ButtonUpgrade::Refresh>(this);
    LM::onDiamiond->RemoveListener<&ButtonUpgrade::OnDiamond>(this);
    LM::onUpdateWorldBuilderDone->RemoveListener<&ButtonUpgrade::OnUpdateWorldBuilderDone>(this);
}

void ButtonUpgrade::Refresh() {
    UpgradeManager* u = UpgradeManager::instance;
    if (!gameObject()->activeInHierarchy() || !u) return;
    if (u->sold_out()) {
        gameObject()->SetParent(nullptr);
        gameObject()->SetActive(false);
        return;
    }
    const bool affordable = u->CanUpgrade();
    if (notifArrow) notifArrow->gameObject()->SetActive(affordable);
    if (notifBadge) notifBadge->gameObject()->SetActive(affordable);
    if (price_TM) price_TM->text = std::to_string(u->price());
    if (level_TM) level_TM->text = std::to_string(u->level());
    if (!affordable || !notifArrow) return;
    rt::RectTransform* arrow = notifArrow.get();
    rt::DOKill(&arrowY_);
    arrow->SetAnchoredPosition({0, kArrowY});
    arrowY_ = kArrowY;
    // Through the setter, so the interface lays the arrow out again.
    rt::DOFloat(this, &arrowY_, kArrowY + kArrowBob, kArrowBobDuration)
        .SetLoops(-1, rt::LoopType::Yoyo)
        .OnUpdate([this] {
            if (rt::RectTransform* a = notifArrow.get())
                a->SetAnchoredPosition({a->anchoredPosition().x, arrowY_});
        });
}

void ButtonUpgrade::OnTapped() {
    OnClicked();  // the press feedback is the button's ButtonAnimation
}

void ButtonUpgrade::OnClicked() {
    UpgradeManager* u = UpgradeManager::instance;
    // Checked again at the press, since the price or balance may have changed since the last
    // Refresh.
    if (!u || !u->CanUpgrade()) return;
    u->DoUpgrade();
    rt::DelayedCall(
        kRefreshDelay, [this] { Refresh(); }, this)
        .SetRealClock();
}
