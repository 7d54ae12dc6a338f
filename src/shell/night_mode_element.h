#pragma once
// An interface element with a day look and a night look: on every onNightMode it recolours
// its label (and the label's outline), its plain text and its image. Note the names: the
// "Disabled" colours are the night ones.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

class NightModeElement : public rt::Component {
  public:
    RT_COMPONENT(NightModeElement)
    NightModeElement() = default;
    NightModeElement(const NightModeElement& o)
        : rt::Component(o),
          debug(o.debug),
          labelOutlineEnabled(o.labelOutlineEnabled),
          textUI(o.textUI),
          text(o.text),
          image(o.image),
          colorEnabled(o.colorEnabled),
          colorDisabled(o.colorDisabled),
          colorOutlineEnabled(o.colorOutlineEnabled),
          colorOutlineDisabled(o.colorOutlineDisabled),
          colorFaceEnabled(o.colorFaceEnabled),
          colorFaceDisabled(o.colorFaceDisabled),
          colorShadowEnabled(o.colorShadowEnabled),
          colorShadowDisabled(o.colorShadowDisabled) {}

    bool debug = false;
    bool labelOutlineEnabled = false;
    rt::Ref<rt::Text> textUI;  // a label with an outline
    rt::Ref<rt::Text> text;    // a plain text
    rt::Ref<rt::Image> image;
    rt::Color colorEnabled = rt::Color::White(), colorDisabled = rt::Color::White();
    rt::Color colorOutlineEnabled = rt::Color::Black(), colorOutlineDisabled = rt::Color::Black();
    // Kept for the scene's values: labels here have no separate face colour and elements no
    // shadow effect, so these two pairs recolour nothing.
    rt::Color colorFaceEnabled = rt::Color::White(), colorFaceDisabled = rt::Color::White();
    rt::Color colorShadowEnabled = rt::Color::Black(), colorShadowDisabled = rt::Color::Black();

    void OnChangeColor(bool nightModeEnabled);

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(textUI);
        m.Remap(text);
        m.Remap(image);
    }

  protected:
    void Start() override;
    void OnDestroy() override;
};
