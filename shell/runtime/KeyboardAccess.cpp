// SPDX-License-Identifier: MIT
// Keys that stand for clicks: window-wide shortcuts and a dialog's Enter and
// Escape.
#include "KeyboardAccess.h"

#include "EventHook.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>

namespace shell::runtime {

namespace {

// Brings the page holding `w` to the front; false when a page on the way
// is dimmed, so the control cannot be reached by the mouse either.
bool showPageOf(QWidget *w)
{
    for (QWidget *child = w, *parent = w->parentWidget(); parent; child = parent, parent = parent->parentWidget()) {
        auto *tab = qobject_cast<QTabWidget *>(parent->parentWidget());
        if (!tab || !qobject_cast<QStackedWidget *>(parent))
            continue;
        const int index = tab->indexOf(child);
        if (index < 0 || !tab->isTabEnabled(index))
            return false;
        tab->setCurrentIndex(index);
    }
    return true;
}

void pressByKey(QWidget *w)
{
    if (detail::inputHeld(w) || !showPageOf(w))
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->click(); // a dimmed button ignores it
}

// Enter presses the focused button, else the dialog's Enter button; Escape
// presses its Escape button.  A field passes Enter on to its dialog.
bool dialogKey(QWidget *panel, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    const char *property = key == Qt::Key_Escape                           ? "qs_escapeControl"
                           : key == Qt::Key_Return || key == Qt::Key_Enter ? "qs_enterControl"
                                                                           : nullptr;
    if (!property)
        return false;
    QAbstractButton *button = nullptr;
    if (key != Qt::Key_Escape)
        button = qobject_cast<QAbstractButton *>(panel->focusWidget());
    if (!button) {
        const QVariant id = panel->property(property);
        const int handle = panel->property("qs_panelHandle").toInt();
        button = id.isValid() ? qobject_cast<QAbstractButton *>(detail::controlWidget(handle, id.toInt())) : nullptr;
    }
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace

int SetCtrlShortcut(int panel, int control, const std::string &keys)
{
    QWidget *w = detail::controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    const QKeySequence sequence(QString::fromStdString(keys), QKeySequence::PortableText);
    if (sequence.isEmpty())
        return detail::refused(UIE_BAD_VALUE, "SetCtrlShortcut", panel, control);
    auto *shortcut = new QShortcut(sequence, w->window());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, w, [w] { pressByKey(w); });
    return 0;
}

namespace detail {

int setDialogKey(QWidget *panel, Attribute attr, int control)
{
    if (!controlWidget(panel->property("qs_panelHandle").toInt(), control))
        return UIE_BAD_CONTROL;
    if (!panel->property("qs_dialogKeys").toBool()) {
        panel->setProperty("qs_dialogKeys", true);
        OnEvents(panel, [panel](QEvent *event) { return dialogKey(panel, event); });
    }
    panel->setProperty(attr == ATTR_ENTER_CONTROL ? "qs_enterControl" : "qs_escapeControl", control);
    return 0;
}

} // namespace detail

} // namespace shell::runtime
