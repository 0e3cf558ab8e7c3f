// quillspan-cli history verify [FILE]: whether the history's chain of
// hashes is whole, or where it was broken.
#pragma once

#include "Arguments.h"

namespace cli {

// kOk when whole, kDiffers at the first record altered, removed or
// inserted, kBadInput when the file cannot be read.
int VerifyHistory(const Options &o);

} // namespace cli
