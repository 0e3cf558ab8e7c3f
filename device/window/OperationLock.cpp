// SPDX-License-Identifier: MIT
#include "OperationLock.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

namespace device::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {
int shownPage()
{
    int pageIndex = 0;
    int page = 0;
    GetActiveTabPage(mainPanel, MAIN_TAB, &pageIndex);
    GetPanelHandleFromTabPage(mainPanel, MAIN_TAB, pageIndex, &page);
    return page;
}
} // namespace

ActivePageLock::ActivePageLock() : page_(shownPage()), done_(mainPanel, MAIN_DONE) {}

} // namespace device::window
