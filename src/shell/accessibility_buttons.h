#pragma once
// The accessibility buttons of the settings row. Each press changes its stored setting at
// once and says what it is now on the row's hint line ("Reduced motion: on"), in the
// player's language, since a round icon alone does not name it.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class AccessibilityButton : public rt::Component {
  public:
    RT_COMPONENT(AccessibilityButton)
    enum class Kind { ColourSafe, ReducedMotion, Sensitivity, LargeText };

    AccessibilityButton() = default;
    AccessibilityButton(const AccessibilityButton& o)
        : rt::Component(o), kind(o.kind), onMark(o.onMark), value(o.value), hint(o.hint) {}

    Kind kind = Kind::ColourSafe;
    rt::Ref<rt::SceneObject> onMark;  // shown while a toggle is on
    rt::Ref<rt::Text> value;          // the sensitivity's step, 1 to 5
    rt::Ref<rt::Text> hint;           // the row's hint line, shared by the buttons

    void OnClicked();
    // "Name: state" in the current language.
    std::string Describe() const;
    static const char* Term(Kind k);

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(onMark);
        m.Remap(value);
        m.Remap(hint);
    }

  protected:
    void Start() override;

  private:
    void Show();
};
