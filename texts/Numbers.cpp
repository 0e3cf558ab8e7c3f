// SPDX-License-Identifier: MIT
#include "Numbers.h"

#include <charconv>

namespace texts {

// Formats numbers by two paths: the C locale goes through the standard library, any other through
// Qt's formatting.
QLocale ScreenLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

std::string NumberText(double value, int decimals, const QLocale &locale)
{
    if (locale.language() == QLocale::C) {
        // The largest double has 309 digits before the point, so about 89 decimals still fit;
        // beyond that the result is "?".
        char text[400];
        const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("?");
    }
    return locale.toString(value, 'f', decimals).toStdString();
}

std::string WholeNumberText(long long value, const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return std::to_string(value);
    return locale.toString(value).toStdString();
}

} // namespace texts
