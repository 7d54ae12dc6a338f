#pragma once
// `--challenge N` and `--camera normal|invert|ortho`: challenge N is selected at the start of
// every run, as the challenge screen's launch button would, before the first tap.
#include <string>

#include "core/event_payloads.h"
#include "platform/runtime/component.h"

struct ChallengeOptions {
    int index = -1;  // below 0: no challenge chosen
    CHALLENGE_CAMERA camera = CHALLENGE_CAMERA::NORMAL;
};

// Parses argv[i] (and its value) when it is one of these options. Returns how many arguments
// it took (0: not one of ours), or -1 with `error` set.
int ParseChallengeOption(int argc, const char* const* argv, int i, ChallengeOptions& out,
                         std::string& error);
extern const char* const kChallengeOptionsUsage;

// Lives across scene loads; launches the chosen challenge once per game scene.
class ChallengeSelection : public rt::Component {
  public:
    RT_COMPONENT(ChallengeSelection)
    ChallengeOptions options;
    int launches = 0;

    // A surviving object carrying the selection (nothing when no challenge was chosen).
    static void Install(rt::World& world, const ChallengeOptions& o);
    // A challenge was chosen and this game scene has not launched it yet: the first tap waits.
    static bool Pending();

  protected:
    void Update() override;

  protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override;

  private:
    static inline ChallengeSelection* instance_ = nullptr;
    int launchedForLoad_ = -1;
};
