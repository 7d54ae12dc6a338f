#pragma once
// The menu's two challenge labels: the rule (`challengeType`) and the progress
// (`challengeTarget`). The menu hands the model an implementation that writes its texts; this
// one just keeps the strings, which is all the model and the tests need.
#include <string>

class ChallengeLabels {
  public:
    virtual ~ChallengeLabels() = default;
    virtual void SetChallengeType(const std::string& text) { challengeType_ = text; }
    virtual void SetChallengeTarget(const std::string& text) { challengeTarget_ = text; }
    const std::string& challengeType() const { return challengeType_; }
    const std::string& challengeTarget() const { return challengeTarget_; }

  private:
    std::string challengeType_;
    std::string challengeTarget_;
};
