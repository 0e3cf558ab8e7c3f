// The .qsf configuration file: the 17 values of the settings array as
// decimal text, in index order, one per line, each right-aligned in a field
// of 10 characters, with enough digits that every value reads back exactly.
#pragma once

#include "editor/SettingsArray.h"

#include <optional>
#include <string>
#include <string_view>

namespace files {

std::string EncodeSettingsFile(const editor::SettingsArray &values);

// Takes the first 17 numbers, separated by any mix of line ends, commas,
// tabs and blanks.  Nothing (and why in *problem) when the text holds fewer,
// a word that is no number, a value that is not finite, or an integer field
// (elements 0, 1, 2, 8, 10, 14, 15, 16) beyond the 32-bit range.
std::optional<editor::SettingsArray> DecodeSettingsFile(std::string_view text, std::string *problem = nullptr);

} // namespace files
