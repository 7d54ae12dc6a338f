#pragma once
// The menu's two challenge labels: the rule (`challengeType`) and the progress
// (`challengeTarget`). Writes go to the menu's texts when the menu exists, and are kept here
// for whoever reads them back (headless runs, tests).
#include <string>

class ChallengeLabels {
  public:
    virtual ~ChallengeLabels() = default;
    virtual void SetChallengeType(const std::string& text);
    virtual void SetChallengeTarget(const std::string& text);
    const std::string& challengeType() const { return challengeType_; }
    const std::string& challengeTarget() const { return challengeTarget_; }

  private:
    std::string challengeType_;
    std::string challengeTarget_;
};
