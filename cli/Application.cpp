// SPDX-License-Identifier: MIT
#include "Application.h"

#include <QGuiApplication>

#include <cstring>

namespace cli {

std::unique_ptr<QCoreApplication> StartApplication(int &argc, char **argv)
{
    bool pdf = false;
    for (int i = 1; i < argc; ++i)
        pdf = pdf || std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0;
    if (!pdf)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Laying text out needs fonts, and fonts a GUI application; a command
    // line must not need a desktop for that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace cli
