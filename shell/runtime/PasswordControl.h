// SPDX-License-Identifier: MIT
// A string control turned into a password control: typed characters show
// as asterisks and the real text is read through the attribute below.
#pragma once

#include <string>

namespace shell::runtime {

enum PasswordAttribute {
    ATTR_PASSWORD_MAX_LENGTH, // setting it also empties the entry
    ATTR_PASSWORD_VAL,        // the real typed text
};

int PasswordCtrl_ConvertFromString(int panel, int control);
int PasswordCtrl_SetAttribute(int panel, int control, PasswordAttribute attr, int value);
int PasswordCtrl_SetAttribute(int panel, int control, PasswordAttribute attr, const std::string &value);
int PasswordCtrl_GetAttribute(int panel, int control, PasswordAttribute attr, std::string *value);

} // namespace shell::runtime
