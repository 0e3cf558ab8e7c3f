// SPDX-License-Identifier: MIT
// Whether a point is within its tolerance, by the record's decision rule.
#pragma once

#include <optional>

namespace calibration {

// The tolerance of every point of a record: ±(a % of span + b % of
// reading + c display units).  The reading is the applied reference value,
// so that a point's limit is one number for as found and as left.
struct Tolerance {
    double percentOfSpan = 0;    // a
    double percentOfReading = 0; // b
    double displayUnits = 0;     // c
    double span = 0;             // of the input's range, in its units
    double resolution = 1;       // one display unit (0.1 with one decimal)
};

enum class DecisionRule {
    SimpleAcceptance, // pass within the limit
    GuardBanded,      // the limit narrowed and widened by the reference's U
};

enum class Verdict { Pass, Conditional, Fail };

double ToleranceLimit(const Tolerance &t, double applied);

// Simple acceptance: pass when |error| is within the limit (on it included),
// else fail.  Guard-banded (guarded acceptance by the expanded uncertainty
// U): pass when |error| + U is within the limit, fail when |error| - U is
// beyond it, conditional in between, where the measurement cannot tell.
Verdict Judge(double error, double limit, double uncertainty, DecisionRule rule);

// The worse of two verdicts (fail over conditional over pass).
Verdict Worse(Verdict a, Verdict b);

} // namespace calibration
