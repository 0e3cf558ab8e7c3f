// SPDX-License-Identifier: MIT
#include "ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace shell::runtime::detail {

namespace {

// Linear light weighted per channel, 0 for black and 1 for white; alpha plays no part.
double relativeLuminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter; 0.05 keeps the divisor
    // above zero. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    // Away from the background's lightness first: dark red on a dark base
    // becomes a light red, not black.
    const bool lighter = relativeLuminance(background) < 0.18;
    // A grey has hue -1, replaced by 0 below; its saturation of 0 keeps it grey.
    const float hue = wanted.hslHueF(), saturation = wanted.hslSaturationF();
    for (int step = 0; step <= 100; ++step) {
        const float lightness = lighter ? wanted.lightnessF() + (1.0f - wanted.lightnessF()) * step / 100.0f
                                        : wanted.lightnessF() * (100 - step) / 100.0f;
        const QColor candidate = QColor::fromHslF(hue < 0 ? 0 : hue, saturation, lightness);
        if (contrastRatio(candidate, background) >= ratio)
            return candidate;
    }
    // Reached only for ratios that the ramp's white or black end misses. The default 4.5 is met:
    // at luminance 0.18 white gives 1.05 / 0.23, about 4.57, and black 4.6.
    return contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background) ? QColor(Qt::white)
                                                                                        : QColor(Qt::black);
}

} // namespace shell::runtime::detail
