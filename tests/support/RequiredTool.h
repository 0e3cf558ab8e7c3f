// SPDX-License-Identifier: MIT
// A case that needs an outside program (ser2net, pdftotext) is skipped when
// the program is missing, so that a developer without it can still run the
// rest of a suite by hand.  Under `make test`, as in CI, the test targets
// set QUILLSPAN_REQUIRE_TOOLS=1 and a missing program fails the case: a skip
// there would pass for a pass.
#pragma once

#include <QtTest>

#define QUILLSPAN_NEED_TOOL(found, what)                                                  \
    do {                                                                                  \
        if (!(found)) {                                                                   \
            if (qEnvironmentVariableIntValue("QUILLSPAN_REQUIRE_TOOLS") == 1)             \
                QFAIL(what " (a missing program fails under QUILLSPAN_REQUIRE_TOOLS=1)"); \
            QSKIP(what);                                                                  \
        }                                                                                 \
    } while (false)
