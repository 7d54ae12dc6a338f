#pragma once
// SIGINT and SIGTERM ask the game to stop: the handler only notes the signal, the frame loop
// sees it, and the game then saves (the store and the window file, each written whole) and
// exits with 128 + the signal's number, as a shell reports a run it interrupted. Signals that
// come while it stops change nothing: the save is never cut by its own handler.
namespace StopSignals {

// Installs the handlers (restarting interrupted system calls, so no read or write fails for
// them).
void Install();
// The first stop signal received; 0 while none.
int Received();
// The exit status of a run that would otherwise end with `status`: a failure stays a failure,
// success after a stop signal becomes 128 + that signal.
int ExitStatus(int status);
// Back to no signal seen and the default handlers (tests).
void Reset();

}  // namespace StopSignals
