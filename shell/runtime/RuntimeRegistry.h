// SPDX-License-Identifier: MIT
// Inside the run-time layer: which widget each panel handle stands for,
// and how a control id is found on a panel.  Not for the rest of the program.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

namespace shell::runtime::detail {

// Registers a widget as a panel (or a tab page) and returns its handle.
int registerPanel(QWidget *widget, int parentHandle);
// Forgets a panel and every panel registered under it.
void unregisterPanel(int handle);

QWidget *panelWidget(int handle);
// The handle of the nearest registered panel at or above `widget`, or 0.
int owningPanel(const QWidget *widget);
// The handles of the panels registered directly under `parentHandle`.
QList<int> childPanels(int parentHandle);

// The control `id` of panel `handle`, or nullptr when the panel does not
// hold it (a control of a page is not a control of the page's parent).
QWidget *controlWidget(int handle, int id);

// A call whose item index, value or attribute the control (control 0: the
// panel) does not take changes nothing and returns `code`; said here, as
// for an unknown control, so that a wrong index or value shows up in the
// log and fails the tests.  Returns `code`.
int refused(int code, const char *call, int handle, int id = 0);

// The registered names of control ids: the name of an id (nullptr when
// none) and the id of a name (0 when none).
const char *controlName(int id);
int controlIdFromName(const QString &name);
// The full path of a panel file through the registered finder.
std::string findPanelFile(const char *fileName);

// True while the user's input to `widget` is held back: a procedure waits,
// or an operation has locked the widget or a panel it sits on.
bool inputHeld(const QWidget *widget);

// Colours: 0xRRGGBB to QColor and back.
QColor toColor(int rgb);
int fromColor(const QColor &colour);

} // namespace shell::runtime::detail
