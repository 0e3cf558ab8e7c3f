// SPDX-License-Identifier: MIT
// stdout as the place results go: a closed pipe (`| head -1`), a full disk
// or a closed descriptor must neither kill the program in the middle of a
// meter's write nor pass for success.
#pragma once

namespace cli {

// Call first thing in main, before anything opens a file: a write to a
// closed pipe fails instead of raising SIGPIPE, and closed standard
// descriptors are held by /dev/null, so that no port or file opened later
// takes the place of stdout.  A closed stdout stays unwritable.
void PrepareStandardStreams();

// After each result: flushes stdout and notes a failure (said once on
// stderr).  Every meter's run goes on as it would.
void CheckStandardOutput();

// The exit status: `status`, or kOutputLost when anything meant for stdout
// was lost, flushing it first.
int FinishOutput(int status);

} // namespace cli
