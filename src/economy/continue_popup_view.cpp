/*
 * Data runs from the offer to the widgets: Start and each LateUpdate call Refresh, which copies
 * the offer's plain values across. Choices run the other way, from the two button listeners into
 * the offer. Start and OnDestroy must stay a matching pair, since the buttons hold listeners bound
 * to this object. A reference that is not set is skipped, so a popup lacking a widget still shows
 * the rest.
 */
#include "economy/continue_popup_view.h"

#include "economy/continue_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
// Touches come in apart from the state because the popup's own group also depends on the
// receivers, while the button's group follows its interactable flag alone.
void Apply(rt::CanvasGroup* g, const ContinueManager::Group& s, bool touches) {
    if (!g) return;
    g->alpha = s.alpha;
    g->interactable = s.interactable;
    g->blocksTouches = touches;
}
}  // namespace

void ContinuePopupView::Start() {
    if (watchButton) watchButton->onClick.AddListener<&ContinuePopupView::OnWatch>(this);
    if (noThanksButton) noThanksButton->onClick.AddListener<&ContinuePopupView::OnNoThanks>(this);
    Refresh();
}

void ContinuePopupView::OnDestroy() {
    if (watchButton) watchButton->onClick.RemoveListener<&ContinuePopupView::OnWatch>(this);
    if (noThanksButton)
        noThanksButton->onClick.RemoveListener<&ContinuePopupView::OnNoThanks>(this);
}

void ContinuePopupView::LateUpdate() {
    Refresh();
}

void ContinuePopupView::Refresh() {
    ContinueManager* o = offer.get();
    if (!o) return;
    // The popup takes touches only while its receivers are on; the dimmed backdrop then keeps
    // every tap away from the frozen game.
    Apply(canvasGroup.get(), o->canvasGroup, o->canvasGroup.blocksRaycasts && o->raycastersEnabled);
    Apply(canvasGroupButtonContinue.get(), o->canvasGroupButtonContinue,
          o->canvasGroupButtonContinue.interactable);
    if (rt::RectTransform* b = buttonShowRewardedVideo.get())
        b->transform()->SetLocalScale(o->buttonShowRewardedVideoScale);
    if (rt::Image* fill = imageFill.get()) fill->fillAmount = o->imageFill;
    if (rt::Text* t = countDown.get())
        if (t->text != o->countDown) t->text = o->countDown;
}

void ContinuePopupView::OnWatch() {
    // A click that comes when no answer is owed is dropped here.
    if (ContinueManager* o = offer.get(); o && o->answerOwed()) o->OnClickedShowRewardedVideo();
}

void ContinuePopupView::OnNoThanks() {
    if (ContinueManager* o = offer.get(); o && o->answerOwed()) o->OnClickedClose();
}
