/*
 * Decides whether a marked button should take Back and carries the press out. Add and AddNudge
 * attach the mark, IsShowing tells whether the button is in reach, and Close runs the onBack
 * replacement or the button's own click handlers. Close checks the button again, because IsShowing
 * may accept one that is disabled.
 */
#include "shell/close_on_back.h"

#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/ui_query.h"

namespace {
constexpr float kNudgeScale = 1.12f;
constexpr float kNudgeTime = 0.12f;  // each way
}  // namespace

CloseOnBack* CloseOnBack::Add(rt::Button* b, bool (*open)(CloseOnBack&)) {
    if (!b) return nullptr;
    auto* c = b->gameObject()->AddComponent<CloseOnBack>();
    c->button = b;
    c->isOpen = open;
    return c;
}

CloseOnBack* CloseOnBack::AddNudge(rt::Button* b) {
    CloseOnBack* c = Add(b);
    if (!c) return nullptr;
    c->onBack = &CloseOnBack::Nudge;
    c->holdWhileDisabled = true;
    return c;
}

bool CloseOnBack::IsShowing() {
    rt::Button* b = button.get();
    if (!b || !isActiveAndEnabled()) return false;
    if (!holdWhileDisabled && !b->IsInteractable()) return false;
    if (isOpen && !isOpen(*this)) return false;
    const rt::UiReach::Result r = rt::CheckUiReach(world(), b->gameObject()).result;
    return r == rt::UiReach::Result::Ok ||
           (holdWhileDisabled && r == rt::UiReach::Result::NotInteractable);
}

void CloseOnBack::Close() {
    rt::Button* b = button.get();
    if (!b || !b->IsInteractable()) return;  // held while busy: Back waits
    if (onBack)
        onBack(*this);
    else
        b->onClick.Invoke();
}

void CloseOnBack::Nudge(CloseOnBack& self) {
    rt::Button* b = self.button.get();
    // A nudge during a nudge would take the enlarged scale as its base, up to 1.12 * 1.12 = 1.25,
    // and leave the button bigger.
    if (!b || self.nudge_.IsActive()) return;
    rt::Transform* t = b->transform();
    // Two yoyo loops go up to 1.12 times the scale and back, 0.24 in all.
    self.nudge_ = rt::DOScale(t, t->localScale() * kNudgeScale, kNudgeTime)
                      .SetLoops(2, rt::LoopType::Yoyo)
                      .SetRealClock();
}
