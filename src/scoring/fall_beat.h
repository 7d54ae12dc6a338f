#pragma once
// The beat between a lost run and the reload: the run's score and the best score, shown in
// the middle of the screen while the ball falls, before the cover hides the scene.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"

class FallBeat : public rt::Component {
  public:
    RT_COMPONENT(FallBeat)
    static inline FallBeat* instance = nullptr;

    static constexpr float growSeconds = 0.25f;

    rt::Ref<rt::SceneObject> panel;  // hidden until a run is lost
    rt::Ref<rt::Text> scoreText;
    rt::Ref<rt::Text> bestText;

    // bestBefore: the best score stored before this run's.
    void Show(int score, int bestBefore);
    static std::string BestLine(int score, int bestBefore);

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(panel);
        m.Remap(scoreText);
        m.Remap(bestText);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;
};
