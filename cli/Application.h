// SPDX-License-Identifier: MIT
// The program's Qt application: a plain one, or, when a PDF is to be
// written, one with fonts (on the offscreen platform: no window is shown).
#pragma once

#include <QCoreApplication>

#include <memory>

namespace cli {

std::unique_ptr<QCoreApplication> StartApplication(int &argc, char **argv);

} // namespace cli
