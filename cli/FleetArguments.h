// SPDX-License-Identifier: MIT
// The arguments of the commands that take their meters from a manifest.
#pragma once

#include "Arguments.h"

#include <QCommandLineParser>

namespace cli {

// fleet apply|audit|backup MANIFEST.csv [DIR]: the command table's parser of
// the fleet's rows (`row` nullptr when the word after fleet names none).
// kOk, or kBadInput with what is wrong in *error.
int ParseFleetArguments(const QCommandLineParser &parser, const QStringList &words, const Command *row, Options *o,
                        Message *error);

} // namespace cli
