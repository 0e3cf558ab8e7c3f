// SPDX-License-Identifier: MIT
#include "StatusLineElision.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/EventHook.h"
#include "shell/runtime/RuntimeRegistry.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace shell::window {

namespace {

// Draws the status label in place of its own painting, so that a long message ends in an ellipsis,
// and offers the full text as a tooltip. ElideLongStatus hooks the label's events to handle, which
// answers true for the two kinds it deals with. The label's text itself is never changed.
QRect textArea(const QLabel *line)
{
    // The margin comes off every side: a contents width of 200 with a margin of 4 leaves 192 for
    // the text.
    const int m = line->margin();
    return line->contentsRect().adjusted(m, m, -m, -m);
}

QString shownText(const QLabel *line)
{
    // Text that fits comes back unchanged, which the tooltip test relies on.
    return line->fontMetrics().elidedText(line->text(), Qt::ElideRight, textArea(line).width());
}

// The label's frame as it draws it, then the text cut to the width.
void paint(QLabel *line)
{
    QPainter painter(line);
    QStyleOptionFrame frame;
    frame.initFrom(line);
    frame.frameShape = line->frameShape();
    frame.lineWidth = line->lineWidth();
    frame.midLineWidth = line->midLineWidth();
    // initFrom does not take over the frame's shadow, so it is set by hand.
    if (line->frameShadow() == QFrame::Sunken)
        frame.state |= QStyle::State_Sunken;
    else if (line->frameShadow() == QFrame::Raised)
        frame.state |= QStyle::State_Raised;
    line->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, line);
    line->style()->drawItemText(&painter, textArea(line), int(line->alignment()) | Qt::TextSingleLine, line->palette(),
                                line->isEnabled(), shownText(line), line->foregroundRole());
}

bool handle(QLabel *line, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: paint(line); return true;
    case QEvent::ToolTip: {
        // Equal texts mean nothing was cut, so no tooltip is needed and one still up is hidden.
        if (shownText(line) == line->text()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), line->text(), line);
        }
        return true;
    }
    default: return false;
    }
}

} // namespace

void ElideLongStatus(int mainPanel)
{
    // The cast gives null for a control that is absent or not a QLabel, and then no hook is
    // installed.
    if (auto *line = qobject_cast<QLabel *>(shell::runtime::detail::controlWidget(mainPanel, MAIN_STATUS)))
        shell::runtime::detail::OnEvents(line, [line](QEvent *event) { return handle(line, event); });
}

} // namespace shell::window
