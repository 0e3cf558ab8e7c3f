// SPDX-License-Identifier: MIT
// Numbers as people read them.  On screen they follow the user's locale
// ("150,500" in German), without group separators, as the spin boxes show
// them; the command line, the wire and every file keep the C locale.
#pragma once

#include <QLocale>

#include <string>

namespace texts {

// The user's locale for numbers on screen.
QLocale ScreenLocale();
// `value` with `decimals` places in `locale`; in the C locale exactly as
// the meter's values are written everywhere else.
std::string NumberText(double value, int decimals, const QLocale &locale);
std::string WholeNumberText(long long value, const QLocale &locale);

} // namespace texts
