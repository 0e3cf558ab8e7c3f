#include "OperationLock.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

namespace device {

using namespace shell;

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

} // namespace device
