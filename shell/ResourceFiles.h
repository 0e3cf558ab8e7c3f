// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <string>

namespace shell {

// Where the program's data files are looked for, in this order: beside the
// executable (and in its ui/ folder), in the installed data folder, or only
// in QUILLSPAN_DATA_DIR when that is set.
QStringList ResourceFolders();

// The full path of a data file of the program (window definitions, the
// intro's pictures and sound, translations), or empty when it is nowhere in
// ResourceFolders().
std::string FindResourceFile(const char *fileName);

} // namespace shell
