/*
 * Asks the publisher kit at start whether consent rules apply, then activates the button's object
 * or destroys it for good; a click opens the consent settings.
 */
#include "publisher/button_gdpr.h"

#include "platform/runtime/object.h"
#include "platform/runtime/world.h"
#include "publisher/quivra_kit.h"

void ButtonGDPR::Start() {
    rt::Ref<ButtonGDPR> self(this);
    QuivraKit::RequestGdprApplicability([self](bool applies) {
        if (!self) return;  // the answer came after the button was gone
        if (applies)
            self->gameObject()->SetActive(true);
        else
            self->world().Destroy(self->gameObject());
    });
}

void ButtonGDPR::OnClicked() {
    QuivraKit::ShowGDPRSettings([] {});
}
