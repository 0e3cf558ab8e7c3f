// SPDX-License-Identifier: MIT
// The arguments of history verify [FILE] [--key PUBLIC] [--head HASH],
// history head [FILE] and history key create.
#pragma once

#include "Arguments.h"

#include <QCommandLineParser>

namespace cli {

// The command table's parser of the history's rows (`row` nullptr when the
// words after history name none).  kOk, or kBadInput with what is wrong in
// *error.
int ParseHistoryArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                          Message *error);

} // namespace cli
