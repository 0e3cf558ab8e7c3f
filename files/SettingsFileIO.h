// SPDX-License-Identifier: MIT
// Reading and writing .qsf files on disk.
#pragma once

#include "editor/SettingsArray.h"

#include <string>

namespace files {

// False when the file cannot be read or is malformed, with a short reason in
// *problem (for the command line to print) and in English in *problemEnglish
// (for what programs read); *values is untouched.
[[nodiscard]] bool ReadSettingsFile(const std::string &path, editor::SettingsArray *values,
                                    std::string *problem = nullptr, std::string *problemEnglish = nullptr);
// Written beside the old file and renamed over it, so a failed save leaves
// the old file as it was.  False on any failure, with why in *problem (and
// in English in *problemEnglish).
[[nodiscard]] bool WriteSettingsFile(const std::string &path, const editor::SettingsArray &values,
                                     std::string *problem = nullptr, std::string *problemEnglish = nullptr);

} // namespace files
