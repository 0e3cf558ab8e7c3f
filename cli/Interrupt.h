// SPDX-License-Identifier: MIT
// SIGINT and SIGTERM: the first asks every meter to stop after the exchange
// in flight; the second ends the program at once, as the signal does by
// default.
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
