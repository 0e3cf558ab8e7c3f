// SPDX-License-Identifier: MIT
// Inside the run-time layer: the words screen readers get for controls and
// popups.  Not for the rest of the program.
#pragma once

#include <QString>

class QWidget;

namespace shell::runtime::detail {

// Once: rings are named by their label, not by their choice.
void installRingAccessible();
// Names and describes every registered control on a loaded panel.
void describeControls(QWidget *panel);
// Names and describes one control (`panel`: where to look for its label).
void describeControl(QWidget *control, const QWidget *panel);
// A popup's description: its whole text, or its automation id.
QString popupDescription(const char *automationId, const QString &text);
// Tells screen readers that the label's text is new, for them to speak it.
void announce(QWidget *label);

} // namespace shell::runtime::detail
