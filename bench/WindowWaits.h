// SPDX-License-Identifier: MIT
// The benchmarks run each figure twice: with the link's waits blocking the
// thread (as the command-line tool has them) and with the window's waits,
// which run events until the reply comes.  The window needs an application
// with a screen; without a desktop it runs offscreen.
#pragma once

#include "shell/window/WindowEventWait.h"

#include <QApplication>

#include <array>
#include <memory>

inline std::unique_ptr<QApplication> makeWindowApplication(int &argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

struct WaitMode {
    const char *name;
    comms::EventWait *wait;
};

inline std::array<WaitMode, 2> waitModes()
{
    return {{{"blocking waits", nullptr}, {"window waits", &shell::window::WindowEventWait()}}};
}
