// SPDX-License-Identifier: MIT
#include "Verdict.h"

#include <algorithm>
#include <cmath>

namespace calibration {

namespace {

// Readings are typed with a few decimals; a reading on the limit must not
// fail by the last bit of a binary fraction.
bool within(double value, double limit)
{
    return value <= limit + 1e-9 * std::max(1.0, std::fabs(limit));
}

} // namespace

double ToleranceLimit(const Tolerance &t, double applied)
{
    return t.percentOfSpan / 100.0 * t.span + t.percentOfReading / 100.0 * std::fabs(applied) +
           t.displayUnits * t.resolution;
}

Verdict Judge(double error, double limit, double uncertainty, DecisionRule rule)
{
    const double e = std::fabs(error);
    if (rule == DecisionRule::SimpleAcceptance)
        return within(e, limit) ? Verdict::Pass : Verdict::Fail;
    if (within(e + uncertainty, limit))
        return Verdict::Pass;
    if (within(e - uncertainty, limit))
        return Verdict::Conditional;
    return Verdict::Fail;
}

Verdict Worse(Verdict a, Verdict b)
{
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

} // namespace calibration
