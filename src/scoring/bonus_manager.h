#pragma once
// The row of five bonus letters at the top of the screen. It plans on which platform of a run
// the next letter floats, keeps the count of letters taken, animates the row and, with
// FORCE_FEVER, runs fever mode: six seconds of wide discs, the fastest bounce and tenfold
// points, shown as the letters shrinking away one a second.
#include <array>
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class ChallengeLevel;

class BonusManager : public rt::Component {
  public:
    RT_COMPONENT(BonusManager)
    static inline BonusManager* instance = nullptr;

    rt::Ref<rt::RectTransform> rect;
    rt::Vec2 position{};  // the row's resting anchored position
    rt::Ref<rt::Text> b, o, n, u, s;
    bool alreadyShow = false;
    bool canShow = false;
    int platformPositiontoShow = -1;
    std::string letterToShow;
    float alpha = 0.3f;  // letters not yet taken
    int feverCount = 0;
    float timeFeverMode = 6;
    // Where the row sits, doubled, while fever counts down.
    rt::Vec2 feverPosition{126, -200};

    static constexpr float kFeverSeconds = 6;
    static constexpr int kLetterCount = 5;

    virtual std::string GetletterToShow();
    virtual bool Show();
    void Refresh();
    int GetFeverCount() const { return feverCount; }
    static int GetStartCount();
    static int GetBonusCount();
    void OnGameOver() { DOHide(); }
    void FeverModeEnd();
    void SetAnchor();
    // Platform of this run that gets the letter, by the games started and letters taken.
    static int GetPlatformPositionToShow();

    void OnSceneLoaded();
    void OnCollectBonus();
    void OnGameStart();
    void DOHide();
    void DOShow();
    void StartFeverMode();
    bool feverRunning() const { return feverRunning_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::array<rt::Text*, kLetterCount> Letters() const;
    rt::Routine StartSequence();
    rt::Routine FeverCountdown();
    void Subscribe();
    void OnSelectChallenge(ChallengeLevel*);
    void OnPerfectFever(rt::Vec3) { timeFeverMode += 1; }
    void OnPerfectScaleFever(bool) { timeFeverMode += 1; }
    void DOCollectEffect();
    void DOEffectIN(rt::Text* letter, bool unlocked, int k, bool last);
    static void SetLetterScale(rt::Text* letter, float s);

    rt::RoutineHandle startSequence_{};
    rt::RoutineHandle countdown_{};
    bool feverRunning_ = false;
};
