// SPDX-License-Identifier: MIT
// A meter's tag as the name of its file in a backup folder.
#pragma once

#include <string>

namespace cli {

// The tag with every character that could lead out of the folder or hide
// the file escaped as %XX (a slash, a backslash, a control character, a
// leading dot, a leading =, +, - or @ that a spreadsheet would take for a
// formula, and the percent sign itself, so two tags never share a name),
// then ".qsf".  Empty when the tag is empty or the name would be
// too long for the file system.
std::string TagFileName(const std::string &tag);

} // namespace cli
