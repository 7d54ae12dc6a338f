/*
 * Switches the parent group's interactable flag off on enable and on again on disable, and clears
 * the label in each Update that finds text.
 */
#include "economy/wheel_of_fortune_congratulation_popup.h"

void WheelOfFortuneCongratulationPopup::OnEnable() {
    if (!parentCanvasGroup) return;
    parentCanvasGroup->blocksTouches = true;
    parentCanvasGroup->interactable = false;
}

void WheelOfFortuneCongratulationPopup::OnDisable() {
    if (parentCanvasGroup) parentCanvasGroup->interactable = true;
}

void WheelOfFortuneCongratulationPopup::Update() {
    if (textLANCER && !textLANCER->text.empty()) textLANCER->text.clear();
}
