// SPDX-License-Identifier: MIT
#include "OperationLock.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

namespace device::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {
// The tab control gives only the index of the active page; the lock needs that page's panel
// handle.
int shownPage(int mainPanel)
{
    int pageIndex = 0;
    int page = 0;
    GetActiveTabPage(mainPanel, MAIN_TAB, &pageIndex);
    GetPanelHandleFromTabPage(mainPanel, MAIN_TAB, pageIndex, &page);
    return page;
}
} // namespace

// The page is looked up once, so the lock stays on it even if another tab becomes active
// meanwhile.
ActivePageLock::ActivePageLock(const shell::Panels &panels)
    : page_(shownPage(panels.mainPanel)), done_(panels.mainPanel, MAIN_DONE)
{}

} // namespace device::window
