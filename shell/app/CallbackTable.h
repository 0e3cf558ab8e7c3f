#pragma once

#include "shell/runtime/Runtime.h"

namespace shell {

struct CallbackEntry {
    const char *name;
    CtrlCallback function;
};

// Every function a panel definition may name in a widget's "callback".
const CallbackEntry *callbackTable(int *count);

} // namespace shell
