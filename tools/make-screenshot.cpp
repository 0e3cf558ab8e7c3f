// SPDX-License-Identifier: MIT
// Renders the main window, connected to a simulated meter and read, to a
// PNG: the screenshots the software centre and the README show.  Runs on
// the offscreen platform, so the build needs no desktop.
//
//   make-screenshot [--scale FACTOR] [--dark] [--locale NAME] OUT.png
//
// --scale draws at a desktop scale (2: every pixel doubled), --dark with a
// dark palette, --locale as a user of that locale (de_DE) sees it.  The
// window is drawn at the size start-up opens it at on a 1920x1080 desktop
// (at that scale): in German, as wide as its longer words need.
#include "DarkPalette.h"
#include "MeterSimulator.h"

#include "shell/app/Startup.h"
#include "shell/runtime/Runtime.h"

#include "shell/Translations.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace shell::runtime;

int main(int argc, char **argv)
{
    const char *out = nullptr;
    const char *scale = nullptr;
    const char *locale = nullptr;
    bool dark = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = argv[++i];
        else if (std::strcmp(argv[i], "--locale") == 0 && i + 1 < argc)
            locale = argv[++i];
        else if (std::strcmp(argv[i], "--dark") == 0)
            dark = true;
        else if (!out && argv[i][0] != '-')
            out = argv[i];
        else {
            out = nullptr; // an unknown option: say how to call
            break;
        }
    }
    if (!out) {
        std::fprintf(stderr, "usage: %s [--scale FACTOR] [--dark] [--locale NAME] OUT.png\n", argv[0]);
        return 2;
    }
    // A desktop of 1920x1080 at every scale, so that start-up need not cut
    // the window to the offscreen platform's small default screen.
    const double factor = scale ? std::atof(scale) : 1.0;
    if (!(factor > 0)) {
        std::fprintf(stderr, "make-screenshot: --scale needs a factor such as 2, not '%s'\n", scale);
        return 2;
    }
    QTemporaryDir platformDir;
    QFile screens(platformDir.filePath("screens.json"));
    const QByteArray screenConfig = QStringLiteral("{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, "
                                                   "\"width\": %1, \"height\": %2}]}")
                                        .arg(qRound(1920 * factor))
                                        .arg(qRound(1080 * factor))
                                        .toUtf8();
    if (!screens.open(QIODevice::WriteOnly) || screens.write(screenConfig) != screenConfig.size())
        return 1;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    if (scale)
        qputenv("QT_SCALE_FACTOR", scale);
    if (locale) {
        const QByteArray name = QByteArray(locale) + ".UTF-8";
        qputenv("LC_ALL", name);
        qputenv("LANG", name);
        qputenv("LANGUAGE", locale);
    }
    QApplication app(argc, argv);
    // As start-up does: the user's language before any window text is made.
    const shell::Translations translations;
    if (dark) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(tools::DarkPalette());
    }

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
        if (w->isVisible() && w->objectName() == "MAIN_PANEL") {
            QCoreApplication::processEvents();
            return w->grab().save(QString::fromLocal8Bit(out)) ? 0 : 1;
        }
    std::fprintf(stderr, "make-screenshot: the main window is not shown\n");
    return 1;
}
