#include "OperationLock.h"

#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/runtime/Runtime.h"

namespace device {

using namespace shell;

ActivePageLock::ActivePageLock()
{
    int pageIndex = 0;
    GetActiveTabPage(mainPanel, MAIN_TAB, &pageIndex);
    GetPanelHandleFromTabPage(mainPanel, MAIN_TAB, pageIndex, &page_);
    SetInputMode(page_, -1, 0);
    SetInputMode(mainPanel, MAIN_DONE, 0);
}

ActivePageLock::~ActivePageLock()
{
    SetInputMode(mainPanel, MAIN_DONE, 1);
    SetInputMode(page_, -1, 1);
}

} // namespace device
