// SPDX-License-Identifier: MIT
#include "PasswordControl.h"

#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QLineEdit>

namespace shell::runtime {

namespace {
// Turns a line edit into a password entry and sets its length limit and text. The QLineEdit holds
// all the state, looked up anew on each call; null here means no such control or one of another
// type, and callers return UIE_BAD_CONTROL. Set the length before the value, because setting the
// length empties the entry.
QLineEdit *entry(int panel, int control)
{
    return qobject_cast<QLineEdit *>(detail::controlWidget(panel, control));
}
} // namespace

// Changes only how the text is shown; text already in the field stays.
int PasswordCtrl_ConvertFromString(int panel, int control)
{
    QLineEdit *e = entry(panel, control);
    if (!e)
        return UIE_BAD_CONTROL;
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet("lineedit-password-character: 42"); // an asterisk per character
    e->setContextMenuPolicy(Qt::NoContextMenu);          // no copying the entry out
    return 0;
}

int PasswordCtrl_SetAttribute(int panel, int control, PasswordAttribute attr, int value)
{
    QLineEdit *e = entry(panel, control);
    if (!e)
        return UIE_BAD_CONTROL;
    if (attr != ATTR_PASSWORD_MAX_LENGTH)
        return detail::refused(UIE_BAD_VALUE, "PasswordCtrl_SetAttribute", panel, control);
    // Qt cuts longer text to the new limit, and the clear then drops what is left.
    e->setMaxLength(value);
    e->clear();
    return 0;
}

int PasswordCtrl_SetAttribute(int panel, int control, PasswordAttribute attr, const std::string &value)
{
    QLineEdit *e = entry(panel, control);
    if (!e)
        return UIE_BAD_CONTROL;
    if (attr != ATTR_PASSWORD_VAL)
        return detail::refused(UIE_BAD_VALUE, "PasswordCtrl_SetAttribute", panel, control);
    // Text over the limit is cut: with a limit of 8, ten characters keep the first 8.
    e->setText(QString::fromStdString(value));
    return 0;
}

// Returns the real characters, not the asterisks on screen.
int PasswordCtrl_GetAttribute(int panel, int control, PasswordAttribute attr, std::string *value)
{
    QLineEdit *e = entry(panel, control);
    if (!e)
        return UIE_BAD_CONTROL;
    if (attr != ATTR_PASSWORD_VAL)
        return detail::refused(UIE_BAD_VALUE, "PasswordCtrl_GetAttribute", panel, control);
    *value = e->text().toStdString();
    return 0;
}

} // namespace shell::runtime
