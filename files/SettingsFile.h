// SPDX-License-Identifier: MIT
// The .qsf configuration file: the 17 values of the settings array as
// decimal text, in index order, one per line, each right-aligned in a field
// of 10 characters, with enough digits that every value reads back exactly.
#pragma once

#include "editor/SettingsArray.h"
#include "editor/SettingsFields.h"
#include "texts/UserTexts.h"

#include <optional>
#include <string>
#include <string_view>

namespace files {

// Why the slot of `field` cannot hold `value` ("outside 0 to 255"), worded
// by `say`; nothing when it can.  A value must be finite; a whole-number
// field's value, its fraction dropped, within the field table's range.
std::optional<std::string> SlotRefusal(editor::Field field, float value, texts::Say say = texts::Tr);

std::string EncodeSettingsFile(const editor::SettingsArray &values);

// Takes exactly 17 numbers, separated by any mix of line ends, commas, tabs
// and blanks, the last one followed by a line end.  Nothing, and a short
// reason in *problem, when the text holds fewer or more numbers (a decimal
// comma makes more), a word that is no number, a value that is not finite,
// a value its slot cannot hold (SlotRefusal), or a last value with no line
// end after it (a file cut short).  Slot i holds the field whose slot the
// field table gives as i.  Integer fields
// may carry a fraction; it is dropped on loading.  The reason is worded by
// `say`: texts::English for what programs read.
std::optional<editor::SettingsArray> DecodeSettingsFile(std::string_view text, std::string *problem = nullptr,
                                                        texts::Say say = texts::Tr);

} // namespace files
