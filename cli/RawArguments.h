// SPDX-License-Identifier: MIT
// The program's arguments exactly as the system gave them.  Qt decodes
// argv as UTF-8 and turns a byte that is not UTF-8 into U+FFFD, so a port
// named with such bytes could not be opened.  Here each such byte travels
// in the QString as a lone surrogate (U+DC80 + byte) and comes back whole.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace cli {

QStringList RawArguments(int argc, char **argv);

// The bytes an argument of RawArguments stands for.
std::string ArgumentBytes(const QString &argument);

} // namespace cli
