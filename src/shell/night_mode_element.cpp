/*
 * Gives an element its day or night colours, once in Start from the saved setting and then on each
 * onNightMode until OnDestroy unsubscribes.
 */
#include "shell/night_mode_element.h"

#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "platform/services/log.h"

using LM = ListenerManager;

void NightModeElement::Start() {
    // A label with an outline is the element's label; any other text is its plain text.
    if (!textUI && !text)
        if (auto* t = gameObject()->GetComponent<rt::Text>()) {
            if (t->outlineWidth > 0)
                textUI = t;
            else
                text = t;
        }
    if (!image) image = gameObject()->GetComponent<rt::Image>();
    LM::onNightMode->AddListener<&NightModeElement::OnChangeColor>(this);
    // The event tells only of later announcements, so an element that starts with night mode
    // already on needs this call to match.
    OnChangeColor(Saved::NightModeEnabled.Get());
}

void NightModeElement::OnDestroy() {
    LM::onNightMode->RemoveListener<&NightModeElement::OnChangeColor>(this);
}

void NightModeElement::OnChangeColor(bool on) {
    if (rt::Text* t = textUI.get()) {
        if (debug)
            rt::log::Debug("night mode: " + gameObject()->name + (on ? " to night" : " to day"));
        t->color = on ? colorDisabled : colorEnabled;
        // Without the flag the outline keeps one colour day and night, while the label itself
        // still changes.
        if (labelOutlineEnabled) t->outlineColor = on ? colorOutlineDisabled : colorOutlineEnabled;
    }
    if (rt::Text* t = text.get()) t->color = on ? colorDisabled : colorEnabled;
    if (rt::Image* i = image.get()) i->color = on ? colorDisabled : colorEnabled;
}
