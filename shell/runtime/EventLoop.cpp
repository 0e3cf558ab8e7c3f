// SPDX-License-Identifier: MIT
// The event loop, input locks, drawing now, the cursor, Delay and the beep.
#include "Runtime.h"
#include "RuntimeRegistry.h"
#include "WaitLoop.h"

#include <QApplication>
#include <QEvent>
#include <QHash>

namespace shell::runtime {

namespace {

// Widgets (panels or single controls) whose user input is switched off,
// with how many operations hold the lock.
QHash<const QWidget *, int> &locks()
{
    static QHash<const QWidget *, int> table;
    return table;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

// Swallows user input aimed at a locked panel or control, and while a
// procedure waits all user input and the window system's requests to close
// a window.  Values, focus and dimming stay exactly as they are.
class InputLockFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (detail::waitRunning()) {
            if (isUserInput(event->type()))
                return true;
            if (event->type() == QEvent::Close && event->spontaneous()) {
                event->ignore(); // the window stays
                return true;
            }
        }
        if (!isUserInput(event->type()) || locks().isEmpty() || !watched->isWidgetType())
            return false;
        for (const QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget())
            if (locks().contains(w))
                return true;
        return false;
    }
};

} // namespace

namespace detail {
bool inputHeld(const QWidget *widget)
{
    if (waitRunning())
        return true;
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (locks().contains(w))
            return true;
    return false;
}

void installInputFilter()
{
    static InputLockFilter *filter = nullptr;
    if (!filter && qApp) {
        filter = new InputLockFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}
} // namespace detail

int SetInputMode(int panel, int control, int mode)
{
    QWidget *w = control == -1 ? detail::panelWidget(panel) : detail::controlWidget(panel, control);
    if (!w)
        return control == -1 ? UIE_BAD_PANEL : UIE_BAD_CONTROL;
    detail::installInputFilter();
    if (mode == 0) {
        locks()[w] += 1;
        // A widget that goes away takes its lock with it.
        if (!w->property("qs_lockWatched").toBool()) {
            w->setProperty("qs_lockWatched", true);
            QObject::connect(w, &QObject::destroyed, qApp, [w] { locks().remove(w); });
        }
    } else if (locks().contains(w) && --locks()[w] <= 0) {
        locks().remove(w);
        // What the user did while the operation ran is dropped, not replayed.
        if (locks().isEmpty())
            DropPendingInput();
    }
    return 0;
}

int GetInputMode(int panel, int control, int *mode)
{
    QWidget *w = control == -1 ? detail::panelWidget(panel) : detail::controlWidget(panel, control);
    if (!w)
        return control == -1 ? UIE_BAD_PANEL : UIE_BAD_CONTROL;
    *mode = 1;
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (locks().contains(p))
            *mode = 0;
    return 0;
}

int RunUserInterface()
{
    return QApplication::exec();
}

int QuitUserInterface(int code)
{
    QCoreApplication::exit(code);
    return 0;
}

int ProcessSystemEvents()
{
    QCoreApplication::processEvents();
    return 0;
}

int ProcessDrawEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return 0;
}

int SetMouseCursor(int cursor)
{
    if (cursor == VAL_HOUR_GLASS_CURSOR)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    return 0;
}

void Delay(double seconds)
{
    if (seconds > 0)
        WaitWithEvents(seconds);
}

void CVI_Beep()
{
    QApplication::beep();
}

} // namespace shell::runtime
