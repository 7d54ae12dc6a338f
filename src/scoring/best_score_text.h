#pragma once
// The best-score label of the start menu: the best score, or the steering hint before the
// first scored run.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/text.h"

class BestScoreText : public rt::Component {
  public:
    RT_COMPONENT(BestScoreText)
    rt::Ref<rt::Text> bestScoreText;
    std::string text;

    void OnSceneLoaded();
    // What the label reads for a best score (0: none yet).
    static std::string Compose(int bestScore);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
};
