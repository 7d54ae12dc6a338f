#pragma once
// Turns the publisher kit's A/B cohort into the two cohort flags of the build-flag object.
#include <string>

#include "platform/runtime/component.h"

class QuivraKitABTesting : public rt::Component {
  public:
    RT_COMPONENT(QuivraKitABTesting)
    QuivraKitABTesting() = default;
    QuivraKitABTesting(const QuivraKitABTesting& o) : rt::Component(o) {}

    static inline QuivraKitABTesting* instance = nullptr;
    static inline const char* const kNoCohort = "None / Control";
    std::string m_COHORT;

    // Asks the kit afresh on every read.
    std::string COHORT();
    void SetupDebug();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine WaitForFlags();
};
