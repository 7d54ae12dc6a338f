/*
 * Every trigger ends in DOTranslate, which rebuilds the whole text from its stored parts, so
 * repeating it never doubles the prefix or suffix.
 */
#include "shell/translate_text.h"

#include "platform/runtime/scene_object.h"
#include "shell/tb_localization_manager.h"

void TranslateText::OnEnable() {
    DOTranslate();
}

void TranslateText::Start() {
    if (!translateAuto) return;
    DOTranslate();
    StartRoutine(TranslateAgainLater());
}

rt::Routine TranslateText::TranslateAgainLater() {
    // Real time, so a stopped game clock does not delay the retry.
    co_await rt::WaitRealSeconds(kRetryDelay);
    DOTranslate();
}

void TranslateText::DOTranslate() {
    rt::Text* label = textTM ? textTM.get() : gameObject()->GetComponent<rt::Text>();
    if (!label || !TBLocalizationManager::instance || textToTranslate.empty()) return;
    textFinal = textToAddBefore + " " + TBLocalizationManager::Translate(textToTranslate) + " " +
                textToAddAfter;
    label->text = textFinal;
}
