// SPDX-License-Identifier: MIT
// Colours a label keeps readable on its background, whatever the desktop's
// palette: the contrast ratio of the accessibility guidelines.
#pragma once

#include <QColor>

namespace shell::runtime::detail {

// The contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// The asked-for colour when it stands out enough from the background, else
// the nearest lighter or darker colour of the same hue that does.
QColor readableOn(const QColor &wanted, const QColor &background, double ratio = 4.5);

} // namespace shell::runtime::detail
