// SPDX-License-Identifier: MIT
// The window program's command line: --help and --version, answered before
// any window or desktop is needed, and the configuration file to open.
#pragma once

#include <QStringList>

#include <string>

namespace shell::app {

// Before any window or desktop is needed: prints the help or the version
// and ends the process (status 0) when the arguments ask for either; says
// why and ends it (status 1) when they are wrong (an unknown option, a
// second file); otherwise returns and changes nothing.
void AnswerWithoutWindow(int argc, char **argv);

// The FILE.qsf named in `arguments` (with or without Qt's own options such
// as -platform) as a full path, or empty when none is named.  An unknown
// option or a second file ends the process with a message (status 1).
std::string FileToOpen(const QStringList &arguments);

// The port given with --port ADDRESS (the last one), byte for byte as in
// argv, or empty.  It is this run's port; nothing keeps it.
std::string PortToUse(int argc, char **argv);

} // namespace shell::app
