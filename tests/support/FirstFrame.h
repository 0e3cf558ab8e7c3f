// SPDX-License-Identifier: MIT
// How soon the main window is drawn once the intro goes, as the X server
// sees it: mapped, exposed and painted, not merely shown as far as Qt knows.
// The first-frame suite checks it; bench_first_frame repeats it for figures.
#pragma once

#include "support/WindowFixture.h"

#include "gadget/window/Intro.h"
#include "shell/app/Startup.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ProgramState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace testing {

// Milliseconds since the intro started; -1 where it did not happen.
struct FirstFrame {
    qint64 introGone = -1, mainExposed = -1, mainPainted = -1;
    // When start-up had opened the port, asked for a meter and waited out
    // its pauses.
    qint64 startupDone = -1;
    qint64 drawnAfterIntro() const { return introGone < 0 || mainPainted < 0 ? -1 : mainPainted - introGone; }
};

namespace detail {

// Notes when the intro's window is taken off the screen and when the main
// window is first exposed by the X server and then painted.
class FrameWatch : public QObject {
public:
    QWidget *intro = nullptr;
    QElapsedTimer clock;
    FirstFrame times;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *main = mainWindow();
        if (intro && watched == intro && event->type() == QEvent::Hide && times.introGone < 0)
            times.introGone = clock.elapsed();
        if (main && watched == main->windowHandle() && event->type() == QEvent::Expose && times.mainExposed < 0 &&
            main->windowHandle()->isExposed())
            times.mainExposed = clock.elapsed();
        if (main && watched == main && event->type() == QEvent::Paint && times.mainExposed >= 0 &&
            times.mainPainted < 0)
            times.mainPainted = clock.elapsed();
        return false;
    }
};

} // namespace detail

// Start-up from the intro on with no meter on port 1, the slowest start
// there is.  Leaves the window loaded (closeWindow discards it).
inline FirstFrame measureFirstFrame(int timeoutMs = 15000)
{
    ::setenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port", 1);
    if (!loadWindow())
        return {};
    PopupRecorder popups;
    detail::FrameWatch watch;
    qApp->installEventFilter(&watch);
    watch.clock.start();
    gadget::window::StartIntro(session().intro, 1, [&watch] {
        shell::app::FinishStartup(session());
        watch.times.startupDone = watch.clock.elapsed();
    });
    watch.intro = shell::runtime::detail::panelWidget(session().intro.introPanel);
    if (watch.intro) // what did not happen stays -1 for the caller to see
        static_cast<void>(QTest::qWaitFor(
            [&watch] { return watch.times.mainPainted >= 0 && watch.times.startupDone >= 0; }, timeoutMs));
    qApp->removeEventFilter(&watch);
    return watch.times;
}

} // namespace testing
