// SPDX-License-Identifier: MIT
// The arguments of the commands that take their meters from a manifest
// (fleet) or need none (history).
#pragma once

#include "Arguments.h"

#include <QCommandLineParser>

namespace cli {

// kOk, or kBadInput with what is wrong in *error.
int ParseFleetArguments(const QCommandLineParser &parser, Options *o, Message *error);

} // namespace cli
