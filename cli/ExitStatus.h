// SPDX-License-Identifier: MIT
// quillspan-cli's exit statuses.  With several meters the program ends with
// the highest of theirs, so the order is the order of urgency.
#pragma once

namespace cli {

enum Status {
    kOk = 0,
    kDiffers = 1,     // the meter's settings differ from the file
    kBadInput = 2,    // a bad file or bad arguments; no meter was touched
    kIncomplete = 3,  // the meter answered, but not with everything asked for
    kNoReply = 4,     // no reply, or the port failed
    kNotSaved = 5,    // a file could not be written whole: read -o, an audit's CSV or PDF, a backup
    kInterrupted = 6, // SIGINT or SIGTERM cut a meter's run short
    kOutputLost = 7,  // stdout could not be written: a result is lost
};

} // namespace cli
