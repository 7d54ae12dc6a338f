#pragma once
// The corner label with the race level; outside races it keeps whatever it shows.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"

class TextRaceModeLevelCorner : public rt::Component {
  public:
    RT_COMPONENT(TextRaceModeLevelCorner)
    TextRaceModeLevelCorner() = default;
    TextRaceModeLevelCorner(const TextRaceModeLevelCorner& o)
        : rt::Component(o), textCorner(o.textCorner) {}

    rt::Ref<rt::Text> textCorner;

    void Refresh();
    void OnRaceModeClicked(bool) { Refresh(); }

    void OnCloned(const rt::CloneMap& map) override { map.Remap(textCorner); }

  protected:
    void Start() override;

  private:
    rt::Routine StartUp();
};
