#include "OperationLock.h"

#include "shell/ControlNames.h"
#include "shell/ProgramState.h"
#include "shell/Runtime.h"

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
