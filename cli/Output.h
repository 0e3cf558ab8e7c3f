// SPDX-License-Identifier: MIT
// What goes to stdout: a text block or one JSON line per meter, and the
// refusals that come before any meter is touched.
#pragma once

#include "Message.h"
#include "Report.h"

#include <string>

namespace cli {

// Text: the report's lines, under a "PORT:" heading when `withPort`.
// JSON: its object on one line.  Flushed at once.
void PrintReport(const Report &report, bool json, bool withPort);

// Bad arguments or a bad file: words on stderr, or with `json` an object
// {"error": ..., "status": ...} on stdout.
void PrintRefusal(const Message &message, int status, bool json);

} // namespace cli
