#pragma once
// Says why the challenges button is dimmed in race mode: challenges are played from the
// levels. A see-through catcher over the dimmed button takes its presses (which would
// otherwise fall through to the road and start the race) and shows a short note.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class ChallengesLockedHint : public rt::Component {
  public:
    RT_COMPONENT(ChallengesLockedHint)
    ChallengesLockedHint() = default;
    ChallengesLockedHint(const ChallengesLockedHint& o)
        : rt::Component(o), catcher(o.catcher), note(o.note), noteText(o.noteText) {}

    static constexpr float kFade = 0.2f;
    static constexpr float kShown = 2.0f;

    rt::Ref<rt::SceneObject> catcher;  // active in race mode only
    rt::Ref<rt::CanvasGroup> note;     // the note's group, faded in and out on real time
    rt::Ref<rt::Text> noteText;

    void Apply(bool isRaceMode);
    void OnPressed();
    void OnRaceModeClicked(bool isRaceMode) { Apply(isRaceMode); }
    bool noteShowing() const;

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(catcher);
        map.Remap(note);
        map.Remap(noteText);
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void HideNote();
    bool subscribed_ = false;
};
