#pragma once
// A label showing a translated term between a prefix and a suffix: "{before} {text} {after}",
// both spaces always written. It writes itself when enabled and, with translateAuto, at start
// and once more a second later, in case the translation manager came up after the label.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"

class TranslateText : public rt::Component {
  public:
    RT_COMPONENT(TranslateText)
    TranslateText() = default;
    TranslateText(const TranslateText& o)
        : rt::Component(o),
          translateAuto(o.translateAuto),
          textTM(o.textTM),
          textToTranslate(o.textToTranslate),
          textToAddBefore(o.textToAddBefore),
          textToAddAfter(o.textToAddAfter),
          textFinal(o.textFinal) {}

    static constexpr float kRetryDelay = 1.0f;  // real seconds

    bool translateAuto = true;
    rt::Ref<rt::Text> textTM;  // its own label when not set
    std::string textToTranslate;
    std::string textToAddBefore;
    std::string textToAddAfter;
    std::string textFinal;

    void DOTranslate();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(textTM); }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    rt::Routine TranslateAgainLater();
};
