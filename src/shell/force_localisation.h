#pragma once
// A label that shows the translation it cached on an earlier start at once ("THERM_" + term in
// the store), and looks the term up again a few seconds later to refresh label and cache.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"

class ForceLocalisation : public rt::Component {
  public:
    RT_COMPONENT(ForceLocalisation)
    ForceLocalisation() = default;
    ForceLocalisation(const ForceLocalisation& o)
        : rt::Component(o), THERM(o.THERM), text(o.text), translation(o.translation) {}

    static constexpr float kRefreshDelay = 6.0f;  // real seconds

    std::string THERM;
    rt::Ref<rt::Text> text;  // its own label when not set
    std::string translation;

    void OnCloned(const rt::CloneMap& m) override { m.Remap(text); }

  protected:
    void Start() override;

  private:
    rt::Routine ShowThenRefresh();
};
