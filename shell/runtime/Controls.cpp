// SPDX-License-Identifier: MIT
// Control values, indexes and attributes.
#include "AccessibleWords.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace shell::runtime {

using detail::controlWidget;

namespace {

// Every value first travels as a double or as text; the typed overloads
// below convert the way the control's own type would.
int readNumber(int panel, int control, double *out)
{
    // Each failure returns before *out is written, so the caller's variable keeps its old value;
    // the typed overloads rely on the return code alone.
    QWidget *w = controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        *out = d->value();
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        *out = s->value();
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // A combo box with nothing selected has index -1 and so no item data to read. GetCtrlIndex
        // reports that same state as a success with -1.
        if (c->currentIndex() < 0)
            return detail::refused(UIE_BAD_INDEX, "GetCtrlVal", panel, control);
        *out = c->currentData().toInt();
    } else if (auto *b = qobject_cast<QAbstractButton *>(w))
        *out = b->isChecked() ? 1 : 0;
    else
        return detail::refused(UIE_BAD_VALUE, "GetCtrlVal", panel, control);
    return 0;
}

// A numeric shows the nearest limit for a value beyond its limits; it
// remembers that it does, until the user changes it (see Panels.cpp).
void setNumeric(QAbstractSpinBox *box, double value, double minimum, double maximum,
                const std::function<void(double)> &set)
{
    // The range test is negated because comparisons with NaN are false. With limits 0 to 10, a
    // value of 12 shows 10 and counts as clipped, while 10 itself does not.
    const bool clipped = !(value >= minimum && value <= maximum); // NaN too
    // setValue emits valueChanged before it returns, so directly connected slots run while this
    // property is true and can tell the program's change from the user's.
    box->setProperty("qs_programSets", true);
    set(std::isnan(value) ? minimum : std::clamp(value, minimum, maximum));
    box->setProperty("qs_programSets", false);
    // Written after set(), so whatever a slot did to the flag during the change is replaced by the
    // outcome of this call.
    box->setProperty("qs_clipped", clipped);
}

// Numerics take an out-of-range value by clipping it and still return 0, whereas a combo box
// refuses a value it does not hold. An integer spin box loses the fraction after clamping: 2.7 is
// set as 2.
int writeNumber(int panel, int control, double value)
{
    QWidget *w = controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        setNumeric(d, value, d->minimum(), d->maximum(), [d](double v) { d->setValue(v); });
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        setNumeric(s, value, s->minimum(), s->maximum(), [s](double v) { s->setValue(static_cast<int>(v)); });
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // The search uses the value cut to an int, so 3.9 looks for the item carrying 3. If
        // several items carry it, findData gives the first; with none it gives -1.
        const int index = c->findData(static_cast<int>(value));
        if (index < 0)
            return detail::refused(UIE_BAD_VALUE, "SetCtrlVal", panel,
                                   control); // no item carries that value: nothing changes
        c->setCurrentIndex(index);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setChecked(value != 0);
    else
        return detail::refused(UIE_BAD_VALUE, "SetCtrlVal", panel, control);
    return 0;
}

// The control's palette holds only the colours given to it; every other role
// follows its parent and the desktop.  Black text is the palette's normal
// text colour (black on a light desktop, light on a dark one), and a dimmed
// control draws it dimmed.
void applyColours(QWidget *w)
{
    // Building from an empty palette makes both properties the whole truth on each call. Starting
    // from w->palette() would keep old roles: text set to red and then to VAL_BLACK would stay
    // red.
    QPalette p; // nothing set yet
    const QVariant text = w->property("qs_textColor");
    if (text.isValid() && text.toInt() != VAL_BLACK)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, text.toInt() == VAL_TRANSPARENT ? QColor(Qt::transparent) : detail::toColor(text.toInt()));
    // An invalid property means no background was ever given, and the Window role then stays
    // inherited.
    const QVariant background = w->property("qs_textBgColor");
    if (background.isValid())
        p.setColor(QPalette::Window, background.toInt() == VAL_TRANSPARENT ? QColor(Qt::transparent)
                                                                           : detail::toColor(background.toInt()));
    w->setPalette(p);
}

} // namespace

int GetCtrlVal(int panel, int control, double *value)
{
    return readNumber(panel, control, value);
}

int GetCtrlVal(int panel, int control, float *value)
{
    // readNumber writes a double, so the narrower overloads need a local one and copy it out only
    // on success.
    double d = 0;
    const int rc = readNumber(panel, control, &d);
    if (rc == 0)
        *value = static_cast<float>(d);
    return rc;
}

// Fractions are cut towards zero, not rounded: 2.7 reads as 2 and -2.7 as -2.
int GetCtrlVal(int panel, int control, int *value)
{
    double d = 0;
    const int rc = readNumber(panel, control, &d);
    if (rc == 0)
        *value = static_cast<int>(std::trunc(d));
    return rc;
}

// Goes through the int overload, then keeps the low eight bits: 300 reads as 44 and -1 as 255.
int GetCtrlVal(int panel, int control, unsigned char *value)
{
    int i = 0;
    const int rc = GetCtrlVal(panel, control, &i);
    if (rc == 0)
        *value = static_cast<unsigned char>(i);
    return rc;
}

// Serves text controls only and does not format numbers: a spin box is refused here. The result is
// UTF-8, and the lines of a text box are separated by '\n'.
int GetCtrlVal(int panel, int control, std::string *value)
{
    QWidget *w = controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        *value = e->text().toStdString();
    else if (auto *l = qobject_cast<QLabel *>(w))
        *value = l->text().toStdString();
    else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        *value = t->toPlainText().toStdString();
    else
        return detail::refused(UIE_BAD_VALUE, "GetCtrlVal", panel, control);
    return 0;
}

// A 32-bit int fits a double exactly, so sharing writeNumber with the double overload loses
// nothing.
int SetCtrlVal(int panel, int control, int value)
{
    return writeNumber(panel, control, value);
}
int SetCtrlVal(int panel, int control, double value)
{
    return writeNumber(panel, control, value);
}
// The pointer must not be null, since a std::string cannot be built from one.
int SetCtrlVal(int panel, int control, const char *value)
{
    return SetCtrlVal(panel, control, std::string(value));
}

int SetCtrlVal(int panel, int control, const std::string &value)
{
    QWidget *w = controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    const QString text = QString::fromStdString(value);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(text);
        // The text is set first, so that announce() gets a label already holding the new words. A
        // label without the property reads as false and stays quiet.
        if (l->property("qs_announced").toBool())
            detail::announce(l);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->setPlainText(text);
    else
        return detail::refused(UIE_BAD_VALUE, "SetCtrlVal", panel, control);
    return 0;
}

int GetCtrlIndex(int panel, int control, int *index)
{
    QWidget *w = controlWidget(panel, control);
    // qobject_cast turns a null widget into null, so a missing control falls through both casts
    // and the last line tells it apart from a control of the wrong kind.
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        *index = c->currentIndex();
        return 0;
    }
    if (auto *t = qobject_cast<QTreeWidget *>(w)) {
        *index = -1;
        // The iterator goes depth first, parents before their children. With top items A and D,
        // and B and C under A, D has index 3. Without a current item the result stays -1.
        QTreeWidgetItemIterator it(t);
        for (int i = 0; *it; ++it, ++i)
            if (*it == t->currentItem())
                *index = i;
        return 0;
    }
    return w ? detail::refused(UIE_BAD_VALUE, "GetCtrlIndex", panel, control) : UIE_BAD_CONTROL;
}

int SetCtrlIndex(int panel, int control, int index)
{
    QWidget *w = controlWidget(panel, control);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // Qt would take -1 as a request to clear the selection. Here it is an error, and the
        // current choice stays.
        if (index < 0 || index >= c->count())
            return detail::refused(UIE_BAD_INDEX, "SetCtrlIndex", panel, control);
        c->setCurrentIndex(index);
        return 0;
    }
    // Tree indexes have their own setter, whose return code is passed on unchanged.
    if (qobject_cast<QTreeWidget *>(w))
        return SetActiveTreeItem(panel, control, index);
    return w ? detail::refused(UIE_BAD_VALUE, "SetCtrlIndex", panel, control) : UIE_BAD_CONTROL;
}

int SetCtrlAttribute(int panel, int control, Attribute attr, int value)
{
    QWidget *w = controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    switch (attr) {
    // The attribute is the reverse of Qt's enabled state: 1 dims, 0 enables.
    case ATTR_DIMMED: w->setEnabled(value == 0); return 0;
    case ATTR_VISIBLE: w->setVisible(value != 0); return 0;
    // Position and size change one number at a time, so each case passes the other back as it
    // stands. Positions count from the parent's top left corner.
    case ATTR_TOP: w->move(w->x(), value); return 0;
    case ATTR_LEFT: w->move(value, w->y()); return 0;
    case ATTR_WIDTH: w->resize(value, w->height()); return 0;
    case ATTR_HEIGHT: w->resize(w->width(), value); return 0;
    case ATTR_TEXT_COLOR:
        // The property must be stored before applyColours, which reads its colours from there and
        // takes no argument for them.
        w->setProperty("qs_textColor", value);
        applyColours(w);
        return 0;
    case ATTR_TEXT_BGCOLOR:
        // Qt fills a plain child widget with its Window colour only when this is on, so the
        // palette alone would not show a background.
        w->setAutoFillBackground(value != VAL_TRANSPARENT);
        w->setProperty("qs_textBgColor", value);
        applyColours(w);
        return 0;
    case ATTR_ANNOUNCED:
        // SetCtrlVal looks at this property for labels only, so other controls refuse it instead
        // of accepting a setting without effect.
        if (!qobject_cast<QLabel *>(w))
            return detail::refused(UIE_BAD_VALUE, "SetCtrlAttribute", panel, control);
        w->setProperty("qs_announced", value != 0);
        return 0;
    case ATTR_ENABLED:
        // A control counts as a timer when it has a direct child QTimer of this name. Starting one
        // that already runs begins its interval anew.
        if (auto *timer = w->findChild<QTimer *>("qs_timer", Qt::FindDirectChildrenOnly)) {
            value ? timer->start() : timer->stop();
            return 0;
        }
        return detail::refused(UIE_BAD_VALUE, "SetCtrlAttribute", panel, control);
    default: return detail::refused(UIE_BAD_VALUE, "SetCtrlAttribute", panel, control);
    }
}

int GetCtrlAttribute(int panel, int control, Attribute attr, int *value)
{
    QWidget *w = controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    switch (attr) {
    // isEnabled() would also be false for a control on a dimmed page; this attribute is set only
    // when the control itself was disabled.
    case ATTR_DIMMED:
        *value = w->testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
        return 0; // its own state, not its page's
    // isVisible() would be false while a parent is not shown. isHidden() keeps to the control's
    // own setting.
    case ATTR_VISIBLE: *value = w->isHidden() ? 0 : 1; return 0;
    case ATTR_TOP: *value = w->y(); return 0;
    case ATTR_LEFT: *value = w->x(); return 0;
    case ATTR_WIDTH: *value = w->width(); return 0;
    case ATTR_HEIGHT: *value = w->height(); return 0;
    case ATTR_TEXT_COLOR: {
        // A colour that was set comes back exactly as given, even VAL_BLACK, which applyColours
        // leaves to the desktop's palette. Only without one is the colour in use reported.
        const QVariant v = w->property("qs_textColor");
        *value = v.isValid() ? v.toInt() : detail::fromColor(w->palette().color(QPalette::WindowText));
        return 0;
    }
    case ATTR_TEXT_BGCOLOR: {
        const QVariant v = w->property("qs_textBgColor");
        *value = v.isValid() ? v.toInt() : VAL_TRANSPARENT;
        return 0;
    }
    case ATTR_VALUE_CLIPPED:
        // A numeric that no program has set yet has no such property, which reads as not clipped.
        if (!qobject_cast<QAbstractSpinBox *>(w))
            return detail::refused(UIE_BAD_VALUE, "GetCtrlAttribute", panel, control);
        *value = w->property("qs_clipped").toBool() ? 1 : 0;
        return 0;
    case ATTR_ENABLED:
        if (auto *timer = w->findChild<QTimer *>("qs_timer", Qt::FindDirectChildrenOnly)) {
            *value = timer->isActive() ? 1 : 0;
            return 0;
        }
        return detail::refused(UIE_BAD_VALUE, "GetCtrlAttribute", panel, control);
    default: return detail::refused(UIE_BAD_VALUE, "GetCtrlAttribute", panel, control);
    }
}

int ResetTextBox(int panel, int control, const std::string &text)
{
    // A missing control and one that is not a text box both end as null here, so the text box
    // functions report UIE_BAD_CONTROL for either.
    auto *t = qobject_cast<QPlainTextEdit *>(controlWidget(panel, control));
    if (!t)
        return UIE_BAD_CONTROL;
    t->setPlainText(QString::fromStdString(text));
    return 0;
}

int InsertTextBoxLine(int panel, int control, int index, const std::string &text)
{
    auto *t = qobject_cast<QPlainTextEdit *>(controlWidget(panel, control));
    if (!t)
        return UIE_BAD_CONTROL;
    // Splitting an empty text yields one empty string. Unless that is cleared, the first line
    // inserted would land beside a blank one.
    QStringList lines = t->toPlainText().split('\n');
    if (t->document()->isEmpty())
        lines.clear();
    // An index outside the existing lines appends. With lines a and b, index 1 gives a, x, b,
    // while 2 or -1 gives a, b, x.
    if (index < 0 || index >= lines.size())
        lines.append(QString::fromStdString(text));
    else
        lines.insert(index, QString::fromStdString(text));
    // The whole text is replaced, which also clears the box's undo history.
    t->setPlainText(lines.join('\n'));
    return 0;
}

int GetNumTextBoxLines(int panel, int control, int *count)
{
    // An empty document still has one block, hence the special case for 0 below. A closing newline
    // counts as starting a line: "a\n" has two.
    auto *t = qobject_cast<QPlainTextEdit *>(controlWidget(panel, control));
    if (!t)
        return UIE_BAD_CONTROL;
    *count = t->document()->isEmpty() ? 0 : t->document()->blockCount();
    return 0;
}

int GetTextBoxLine(int panel, int control, int index, std::string *text)
{
    auto *t = qobject_cast<QPlainTextEdit *>(controlWidget(panel, control));
    if (!t)
        return UIE_BAD_CONTROL;
    // Blocks count from 0, and a number outside the document gives an invalid block. An empty box
    // still has block 0, so index 0 succeeds with an empty text.
    const QTextBlock block = t->document()->findBlockByNumber(index);
    if (!block.isValid())
        return detail::refused(UIE_BAD_INDEX, "GetTextBoxLine", panel, control);
    *text = block.text().toStdString();
    return 0;
}

} // namespace shell::runtime
