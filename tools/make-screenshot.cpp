// Renders the main window, connected to a simulated meter and read, to a
// PNG: the screenshot the software centre shows.  Runs on the offscreen
// platform, so the build needs no desktop.
//
//   make-screenshot OUT.png
#include "MeterSimulator.h"

#include "shell/app/Startup.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ProgramState.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A panel-mount meter on port 1, and program settings of our own.
    sim::Options options;
    options.versionTimes100 = 650;
    sim::MeterSimulator meter(options);
    std::string error;
    if (!meter.start(&error)) {
        std::fprintf(stderr, "make-screenshot: no simulated meter: %s\n", error.c_str());
        return 1;
    }
    ::setenv("QUILLSPAN_COM1", meter.devicePath().c_str(), 1);
    QTemporaryDir dir;
    QFile settings(dir.filePath("Quillspan.ini"));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=1\n") < 0)
        return 1;
    settings.close();
    ::setenv("QUILLSPAN_SETTINGS", qPrintable(settings.fileName()), 1);
    std::vector<std::string> popups;
    shell::runtime::SetPopupResponder([&popups](const shell::runtime::PopupCall &call) {
        popups.push_back(call.message);
        return 0;
    });

    shell::Session session;
    if (shell::app::LoadMainWindow(session) < 0) {
        std::fprintf(stderr, "make-screenshot: the window definition could not be loaded\n");
        return 1;
    }
    shell::app::FinishStartup(session);
    // A popup means the picture would not show a working program.
    if (!popups.empty()) {
        std::fprintf(stderr, "make-screenshot: unexpected message: %s\n", popups.front().c_str());
        return 1;
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "MAIN_PANEL")
            return w->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    std::fprintf(stderr, "make-screenshot: the main window is not shown\n");
    return 1;
}
