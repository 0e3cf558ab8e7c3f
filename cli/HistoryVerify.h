// SPDX-License-Identifier: MIT
// quillspan-cli history verify [FILE] [--key PUBLIC] [--head HASH]: whether
// the history's chain of hashes and its signatures hold, who signed each
// stretch, and which operations ended without a result; history head
// [FILE]: the last line's hash and the count of lines, to keep elsewhere;
// history key create: a signing key for the records from now on.
#pragma once

#include "Arguments.h"

namespace cli {

// The command table's runs.  verify: kOk when whole, kDiffers at the first
// fault, kBadInput when the file or the key cannot be read.
int RunHistoryVerify(const Options &o);
// head: kOk, kDiffers for a broken chain.
int RunHistoryHead(const Options &o);
// key create: kOk, kNotSaved when the key cannot be made.
int RunHistoryKeyCreate(const Options &o);

} // namespace cli
