#include "app/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The handler only notes the first signal; later ones (a second Ctrl+C while saving) change
// nothing, and the run's status says which signal stopped it.
TEST(StopSignals, TheFirstSignalIsKeptAndSetsTheExitStatus) {
    StopSignals::Install();
    EXPECT_EQ(StopSignals::Received(), 0);
    EXPECT_EQ(StopSignals::ExitStatus(0), 0);
    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_EQ(StopSignals::Received(), SIGTERM);
    EXPECT_EQ(StopSignals::ExitStatus(0), 128 + SIGTERM);
    EXPECT_EQ(StopSignals::ExitStatus(1), 1) << "a failed save stays a failure";
    StopSignals::Reset();
    EXPECT_EQ(StopSignals::Received(), 0);
}

}  // namespace
