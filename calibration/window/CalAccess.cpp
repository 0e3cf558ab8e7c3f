// SPDX-License-Identifier: MIT
#include "CalAccess.h"
#include "CalRecordPage.h"

#include "calibration/PasswordHash.h"
#include "calibration/PasswordStore.h"

#include "device/window/Detection.h"
#include "shell/runtime/PasswordControl.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ControlWords.h"
#include "shell/window/ProgramState.h"

#include <algorithm>

namespace calibration::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

// Guards the calibration page behind a tick box and a password. A tick first makes sure a meter is
// known, detecting one if needed, then opens the password dialog. Its OK callback undims the page
// when the typed text matches and otherwise keeps the dialog up with a refusal; Cancel takes the
// tick back and dims the page. The message control is made anew for each dialog and its ID kept in
// the session, where the OK callback finds it.
constexpr int kCalPageIndex = 0;
constexpr int kPasswordLength = 6;
// Below the dialog's buttons.
constexpr int kMessageTop = 108;
constexpr int kMessageLeft = 14;

void dimCalPage(const shell::Panels &panels, int dimmed)
{
    SetTabPageAttribute(panels.mainPanel, MAIN_TAB, kCalPageIndex, ATTR_DIMMED, dimmed);
}

// The typed text lives here only for the comparison.
void wipe(std::string &text)
{
    // Overwriting must come first: after clear() the length is zero and there would be nothing
    // left for fill to reach.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

} // namespace

int CalCheck(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    int ticked = 0;
    GetCtrlVal(s.panels.portPage, PORT_CAL_ENABLE, &ticked);
    // A known model (not 0) skips detection, since && stops at its first false operand.
    if (s.connection.meter.deviceModel == 0 && !device::window::DetectDevice(s)) {
        if (ticked)
            SetCtrlVal(s.panels.portPage, PORT_CAL_ENABLE, 0);
        return 0;
    }
    if (!ticked) {
        dimCalPage(s.panels, 1);
        return 0;
    }
    const int dialog = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
    if (dialog < 0)
        return 0;
    PasswordCtrl_ConvertFromString(dialog, PASSWORD_TEXT);
    PasswordCtrl_SetAttribute(dialog, PASSWORD_TEXT, ATTR_PASSWORD_MAX_LENGTH, kPasswordLength);
    SetPanelAttribute(dialog, ATTR_ENTER_CONTROL, PASSWORD_OK);
    SetPanelAttribute(dialog, ATTR_ESCAPE_CONTROL, PASSWORD_CANCEL);
    // Empty until a refusal: then it says so, and a screen reader speaks it.
    s.calibration.passwordMessage = NewCtrl(dialog, CTRL_TEXT_MSG, "PASSWORD_MESSAGE", "", kMessageTop, kMessageLeft);
    SetCtrlAttribute(dialog, s.calibration.passwordMessage, ATTR_ANNOUNCED, 1);
    InstallPopup(dialog);
    return 0;
}

int PassOkCB(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    std::string typed;
    PasswordCtrl_GetAttribute(panel, PASSWORD_TEXT, ATTR_PASSWORD_VAL, &typed);
    const bool right = PasswordMatches(CalibrationPasswordRecord(), typed);
    wipe(typed);
    // The control holds the text apart from `typed`, so it is emptied too; after a refusal the
    // next try starts from a blank field.
    PasswordCtrl_SetAttribute(panel, PASSWORD_TEXT, ATTR_PASSWORD_VAL, std::string());
    shell::Session &s = shell::SessionOf(callbackData);
    if (right) {
        dimCalPage(s.panels, 0);
        ShowReferenceRegister(s.panels.calPage);
        DiscardPanel(panel);
    } else {
        SetCtrlVal(panel, s.calibration.passwordMessage, kWrongPasswordText);
    }
    return 0;
}

int PassCancelCB(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    // Taken from the session, not from the dialog, so it can still be used after DiscardPanel.
    const shell::Panels &panels = shell::SessionOf(callbackData).panels;
    DiscardPanel(panel);
    SetCtrlVal(panels.portPage, PORT_CAL_ENABLE, 0);
    dimCalPage(panels, 1);
    return 0;
}

} // namespace calibration::window
