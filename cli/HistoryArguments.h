// SPDX-License-Identifier: MIT
// The arguments of history verify [FILE] [--key PUBLIC] [--head HASH],
// history head [FILE] and history key create.
#pragma once

#include "Arguments.h"

#include <QCommandLineParser>

namespace cli {

// kOk, or kBadInput with what is wrong in *error.
int ParseHistoryArguments(const QCommandLineParser &parser, Options *o, Message *error);

} // namespace cli
