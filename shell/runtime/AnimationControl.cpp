// SPDX-License-Identifier: MIT
#include "AnimationControl.h"

#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QStackedWidget>
#include <QTimer>

#include <cmath>

namespace shell::runtime {

namespace {

// Animates a QStackedWidget through a child QTimer that moves it one page per tick. The state
// lives on the widget: the timer is found again by its object name, and play-once is a dynamic
// property. Conversion must come first, because the attribute calls return UIE_BAD_CONTROL while
// there is no timer.
QStackedWidget *ring(int panel, int control)
{
    return qobject_cast<QStackedWidget *>(detail::controlWidget(panel, control));
}

// Accepts null, so the result of ring() can be passed in unchecked.
QTimer *animator(QStackedWidget *frames)
{
    return frames ? frames->findChild<QTimer *>("qs_animator", Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

int AnimateCtrl_ConvertFromPictRing(int panel, int control)
{
    QStackedWidget *frames = ring(panel, control);
    if (!frames)
        return UIE_BAD_CONTROL;
    // A second timer would advance the pages twice per interval; the running one keeps its
    // settings.
    if (animator(frames))
        return 0;
    auto *timer = new QTimer(frames);
    timer->setObjectName("qs_animator");
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, frames, [frames, timer] {
        // With three pages the index goes 0, 1, 2; the next would be 3, which is past the end, so
        // it holds or wraps to 0.
        const int next = frames->currentIndex() + 1;
        if (next < frames->count())
            frames->setCurrentIndex(next);
        else if (frames->property("qs_playOnce").toBool())
            timer->stop(); // hold the last frame
        else
            frames->setCurrentIndex(0);
    });
    frames->setCurrentIndex(0);
    timer->start();
    return 0;
}

int AnimateCtrl_SetAttribute(int panel, int control, AnimateAttribute attr, double value)
{
    QStackedWidget *frames = ring(panel, control);
    QTimer *timer = animator(frames);
    if (!timer)
        return UIE_BAD_CONTROL;
    switch (attr) {
    // Seconds become whole milliseconds, so 0.25 gives 250; rounding keeps a product just under a
    // whole number from losing one.
    case ATTR_ANIMATE_DELAY: timer->setInterval(static_cast<int>(std::lround(value * 1000.0))); return 0;
    case ATTR_ANIMATE_PLAY_ONCE: frames->setProperty("qs_playOnce", value != 0); return 0;
    // Starting does not rewind: a play-once ring resting on its last page stops again at the next
    // tick.
    case ATTR_ANIMATE_RUNNING: value != 0 ? timer->start() : timer->stop(); return 0;
    }
    return detail::refused(UIE_BAD_VALUE, "AnimateCtrl_SetAttribute", panel, control);
}

int AnimateCtrl_GetAttribute(int panel, int control, AnimateAttribute attr, double *value)
{
    QStackedWidget *frames = ring(panel, control);
    QTimer *timer = animator(frames);
    if (!timer)
        return UIE_BAD_CONTROL;
    switch (attr) {
    case ATTR_ANIMATE_DELAY: *value = timer->interval() / 1000.0; return 0;
    case ATTR_ANIMATE_PLAY_ONCE: *value = frames->property("qs_playOnce").toBool() ? 1 : 0; return 0;
    case ATTR_ANIMATE_RUNNING: *value = timer->isActive() ? 1 : 0; return 0;
    }
    return detail::refused(UIE_BAD_VALUE, "AnimateCtrl_GetAttribute", panel, control);
}

} // namespace shell::runtime
