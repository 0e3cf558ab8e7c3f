// SPDX-License-Identifier: MIT
// SIGINT and SIGTERM: the first asks every meter to stop after the exchange
// in flight; the second ends the program at once, as the signal does by
// default.
//
// InterruptPosix.cpp implements it with POSIX signals; a Windows port adds
// InterruptWindows.cpp (SetConsoleCtrlHandler: Ctrl+C, then the console's
// close) beside it.
#pragma once

namespace cli {

// Installs the handlers.  Call before any meter is served.
void CatchInterrupts();
// True once the first signal came.
bool Interrupted();
// For the meters' threads: the signals go to the thread that caught them
// first (the main thread), never into the middle of a port wait.
void BlockInterrupts();
void UnblockInterrupts();

} // namespace cli
