/*
 * Waits until Debug is initialised, then raises the flag whose name equals the player's cohort and
 * publishes the instance. A cohort matching neither name raises no flag.
 */
#include "publisher/quivra_kit_ab_testing.h"

#include "core/debug.h"
#include "platform/services/log.h"
#include "publisher/quivra_kit.h"

void QuivraKitABTesting::Awake() {
    rt::log::Info("____ AB TEST AWAKE");
}

void QuivraKitABTesting::Start() {
    StartRoutine(WaitForFlags());
}

void QuivraKitABTesting::OnDestroy() {
    if (instance == this) instance = nullptr;
}

rt::Routine QuivraKitABTesting::WaitForFlags() {
    while (!Debug::isInit()) co_await rt::NextFrame();
    SetupDebug();
    instance = this;
    SetupDebug();
}

std::string QuivraKitABTesting::COHORT() {
    auto cohort = QuivraAbTest::GetPlayerCohort();
    // No cohort becomes a fixed label, which equals neither flag name.
    m_COHORT = cohort ? *cohort : kNoCohort;
    return m_COHORT;
}

void QuivraKitABTesting::SetupDebug() {
    Debug* d = Debug::instance;
    if (!d) return;
    // Outside debug builds the flags are cleared first, so the cohort alone decides them; a debug
    // build keeps flags already set.
    if (!Debug::isDebugBuild()) {
        d->COUNTDOWN_5_CONTINUE_DELAY_2 = false;
        d->AB_TEST_CONTROLL = false;
    }
    const std::string cohort = COHORT();
    if (cohort == "COUNTDOWN_5_CONTINUE_DELAY_2") d->COUNTDOWN_5_CONTINUE_DELAY_2 = true;
    if (cohort == "AB_TEST_CONTROLL") d->AB_TEST_CONTROLL = true;
}
