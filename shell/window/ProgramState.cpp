// SPDX-License-Identifier: MIT
#include "ProgramState.h"

namespace shell::window {

int mainPanel = 0;
int calPage = 0;
int inputPage = 0;
int configPage = 0;
int portPage = 0;
int helpPage = 0;

} // namespace shell::window
