// SPDX-License-Identifier: MIT
// What the window shows while it talks to a silent meter on a pty:
// - frames a second the main window paints during one 5 s read time-out,
//   while the window system asks it to repaint 60 times a second (as when
//   another window is dragged over it);
// - how long a status text takes from being set to being painted, when the
//   program goes on at once to wait for the meter.
// Runs offscreen when there is no desktop.  Usage: bench_paint [status texts]
#include "MeterSimulator.h"

#include "comms/CommandSet.h"
#include "shell/app/Startup.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = QElapsedTimer;

// Counts the main window's frames and notes when the status line first
// paints the text it is waiting for.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *window, QLabel *status) : window_(window), status_(status)
    {
        window_->installEventFilter(this);
        status_->installEventFilter(this);
    }
    std::vector<qint64> frameTimes; // ns since the clock started
    QString awaitedText;
    qint64 statusPaintedAt = -1;
    const Clock *clock = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == window_)
            frameTimes.push_back(clock->nsecsElapsed());
        if (watched == status_ && statusPaintedAt < 0 && status_->text() == awaitedText)
            statusPaintedAt = clock->nsecsElapsed();
        return false;
    }

private:
    QWidget *window_;
    QLabel *status_;
};

QWidget *topLevelNamed(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int texts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir dir;
    QFile settings(dir.filePath("Quillspan.ini"));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=1\n");
    settings.close();
    qputenv("QUILLSPAN_SETTINGS", settings.fileName().toLocal8Bit());

    Clock clock;
    clock.start();
    std::atomic<qint64> commandAt{-1};
    sim::Options options;
    options.onCommand = [&](const std::string &) { commandAt = clock.nsecsElapsed(); };
    sim::MeterSimulator meter(options);
    std::string error;
    if (!meter.start(&error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    meter.setFault(sim::Fault::NoReply);
    qputenv("QUILLSPAN_COM1", QByteArray::fromStdString(meter.devicePath()));

    qint64 popupAt = -1;
    shell::runtime::SetPopupResponder([&](const shell::runtime::PopupCall &) {
        popupAt = clock.nsecsElapsed();
        return 0;
    });
    shell::Session session;
    if (shell::app::LoadMainWindow(session) != 0) {
        std::fprintf(stderr, "the window definition could not be loaded\n");
        return 1;
    }
    shell::runtime::SetActiveTabPage(session.panels.mainPanel, shell::window::MAIN_TAB, 1);
    shell::runtime::DisplayPanel(session.panels.mainPanel);
    QWidget *window = topLevelNamed("MAIN_PANEL");
    auto *status = window ? window->findChild<QLabel *>("MAIN_STATUS") : nullptr;
    if (!status)
        return 1;
    QElapsedTimer settle; // the window comes up before anything is measured
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents();
    if (session.connection.link.OpenPort(1, 9600) != 0)
        return 1;

    PaintWatch watch(window, status);
    watch.clock = &clock;
    QTimer exposer; // the window system asking for the whole window again
    exposer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&exposer, &QTimer::timeout, window, [window] { window->update(); });
    exposer.start(1000 / 60);

    // Status texts, each followed at once by a 100 ms Delay of the program.
    std::vector<double> statusDelays;
    int inThePause = 0;
    for (int i = 0; i < texts; ++i) {
        watch.awaitedText = QString("Status text %1").arg(i);
        watch.statusPaintedAt = -1;
        const qint64 setAt = clock.nsecsElapsed();
        shell::window::ShowStatus(session.panels, watch.awaitedText.toStdString(), shell::window::STATUS_PLAIN);
        shell::runtime::Delay(0.1);
        const qint64 pauseEnded = clock.nsecsElapsed();
        QApplication::processEvents(); // back in the event loop
        if (watch.statusPaintedAt < 0)
            continue;
        inThePause += watch.statusPaintedAt < pauseEnded;
        statusDelays.push_back((watch.statusPaintedAt - setAt) / 1e6);
    }

    // One exchange with the silent meter: the read waits out its time-out.
    watch.awaitedText = "Detecting QX-2700...";
    watch.statusPaintedAt = -1;
    const qint64 setAt = clock.nsecsElapsed();
    shell::window::ShowStatus(session.panels, watch.awaitedText.toStdString(), shell::window::STATUS_PLAIN);
    watch.frameTimes.clear();
    std::ignore = session.connection.link.SendCommand(comms::CMD_VR, 0); // a failed write fails the read below
    const bool replied = session.connection.link.ReadReply();
    const qint64 detectingPainted = watch.statusPaintedAt;
    QApplication::processEvents();
    exposer.stop();
    if (replied || commandAt < 0 || popupAt < 0) {
        std::fprintf(stderr, "the silent meter answered, or no time-out came\n");
        return 1;
    }
    const double waitSeconds = (popupAt - commandAt) / 1e9;
    const auto frames = std::count_if(watch.frameTimes.begin(), watch.frameTimes.end(),
                                      [&](qint64 t) { return t > commandAt && t < popupAt; });

    std::printf("read time-out %.2f s: %lld frames painted, %.1f frames/s (asked for 60/s)\n", waitSeconds,
                static_cast<long long>(frames), frames / waitSeconds);
    if (detectingPainted < 0)
        std::printf("status text before the exchange: not painted until the exchange ended\n");
    else
        std::printf("status text before the exchange: painted after %.2f ms\n", (detectingPainted - setAt) / 1e6);
    std::printf("status text set, then a 100 ms Delay: %d texts, painted after median %.2f ms, max %.2f ms; "
                "%d painted before the Delay ended\n",
                texts, median(statusDelays),
                statusDelays.empty() ? 0.0 : *std::max_element(statusDelays.begin(), statusDelays.end()), inThePause);
    shell::runtime::DiscardPanel(session.panels.mainPanel);
    return 0;
}
