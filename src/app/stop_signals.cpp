#include "app/stop_signals.h"

#include <signal.h>

namespace StopSignals {
namespace {

volatile sig_atomic_t g_received = 0;

void OnSignal(int sig) {
    if (g_received == 0) g_received = sig;
}

void Handle(int sig, void (*handler)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    // Both stop signals are held while either handler runs: the first one wins.
    sigaddset(&sa.sa_mask, SIGINT);
    sigaddset(&sa.sa_mask, SIGTERM);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

}  // namespace

void Install() {
    Handle(SIGINT, OnSignal);
    Handle(SIGTERM, OnSignal);
}

int Received() {
    return g_received;
}

int ExitStatus(int status) {
    return status == 0 && g_received != 0 ? 128 + g_received : status;
}

void Reset() {
    Handle(SIGINT, SIG_DFL);
    Handle(SIGTERM, SIG_DFL);
    g_received = 0;
}

}  // namespace StopSignals
