// SPDX-License-Identifier: MIT
#include "Startup.h"

#include "CallbackTable.h"
#include "CommandLine.h"
#include "ProgramSettings.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/KeyShortcuts.h"
#include "shell/window/PageReadNote.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "shell/window/StatusLineElision.h"
#include "shell/window/TrafficLogSwitch.h"
#include "shell/window/WindowEventWait.h"
#include "shell/window/WindowLinkSink.h"
#include "shell/window/WindowState.h"

#include "calibration/window/CalProcedures.h"
#include "device/window/Detection.h"
#include "device/window/StatusRead.h"
#include "editor/window/InputPage.h"
#include "editor/window/Summary.h"
#include "files/window/ConfigFiles.h"
#include "gadget/window/Banner.h"
#include "gadget/window/Intro.h"
#include "gadget/window/Sound.h"
#include "shell/ResourceFiles.h"
#include "shell/Session.h"
#include "shell/Translations.h"
#include "texts/UserTexts.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

using namespace shell::runtime;
using namespace shell::window;

namespace shell::app {

int LoadMainWindow(Session &s)
{
    RegisterProgramNames(s);
    s.connection.windowSink = std::make_unique<WindowLinkSink>(s.panels);
    s.intro.sound = std::make_unique<gadget::window::Sound>();
    s.connection.link.SetSink(*s.connection.windowSink);
    s.connection.link.SetEventWait(&WindowEventWait());

    s.panels.mainPanel = LoadPanel(0, kWindowFile, MAIN_PANEL);
    if (s.panels.mainPanel < 0)
        return s.panels.mainPanel;
    SetPopupOwner(s.panels.mainPanel);
    GetPanelHandleFromTabPage(s.panels.mainPanel, MAIN_TAB, 0, &s.panels.calPage);
    GetPanelHandleFromTabPage(s.panels.mainPanel, MAIN_TAB, 1, &s.panels.inputPage);
    GetPanelHandleFromTabPage(s.panels.mainPanel, MAIN_TAB, 2, &s.panels.configPage);
    GetPanelHandleFromTabPage(s.panels.mainPanel, MAIN_TAB, 3, &s.panels.portPage);
    GetPanelHandleFromTabPage(s.panels.mainPanel, MAIN_TAB, 4, &s.panels.helpPage);

    SetCtrlAttribute(s.panels.mainPanel, MAIN_STATUS, ATTR_ANNOUNCED, 1);
    // A calibration record's fields show once one is begun: hidden, they
    // leave the window the size of the pages everyone uses.
    SetCtrlAttribute(s.panels.calPage, CAL_RECORD_AREA, ATTR_VISIBLE, 0);
    InstallKeyShortcuts(s.panels);
    ElideLongStatus(s.panels.mainPanel);

    // The calibration page opens only after the calibration password.
    SetTabPageAttribute(s.panels.mainPanel, MAIN_TAB, 0, ATTR_DIMMED, 1);

    GetCtrlVal(s.panels.portPage, PORT_COM, &s.options.comPort);
    GetCtrlVal(s.panels.portPage, PORT_BAUD, &s.options.baudRate);
    GetCtrlVal(s.panels.portPage, PORT_NO_SOUND, &s.options.noIntroSound);
    editor::window::LoadSettingsFromPage(s);
    calibration::window::LoadCalibrationPoints(s.panels.calPage, s.calibration.points);
    LoadProgramSettings(s.panels, s.options);
    // The page's "not read" note and the summary follow the meter model.
    s.model.AddObserver([&s](device::MeterModel::Change change) {
        if (change == device::MeterModel::Change::Settled)
            editor::window::ShowSummary(s.panels, s.model, s.connection.meter);
        else if (s.model.PageIsMeters())
            ShowPageRead(s.panels);
        else
            ShowPageNotRead(s.panels);
    });
    s.model.Forget(device::kSinceStartUp);
    return 0;
}

void FinishStartup(Session &s)
{
    gadget::window::CreateBanner(s.banner, s.panels.mainPanel, QUILLSPAN_VERSION);
    SetActiveTabPage(s.panels.mainPanel, MAIN_TAB, 1);

    // The trees show the stored units as their selected items.
    SetTreeItemAttribute(s.panels.inputPage, INPUT_UNITS_TREE, s.selection.unitsItem, ATTR_SELECTED, 1);
    SetActiveTreeItem(s.panels.inputPage, INPUT_UNITS_TREE, s.selection.unitsItem);
    SetTreeItemAttribute(s.panels.inputPage, INPUT_TC_UNITS_TREE, s.selection.tcUnitsItem, ATTR_SELECTED, 1);
    SetActiveTreeItem(s.panels.inputPage, INPUT_TC_UNITS_TREE, s.selection.tcUnitsItem);

    SetCtrlAttribute(s.panels.inputPage, INPUT_TC_UNITS_TREE, ATTR_TOP, 21);
    SetCtrlAttribute(s.panels.inputPage, INPUT_TC_UNITS_TREE, ATTR_LEFT, 21);

    ShowPortDevices(s.panels.portPage);
    SetListOpenCallback(s.panels.portPage, PORT_COM, PortListOpening, &s);
    SetCtrlVal(s.panels.portPage, PORT_COM, s.options.comPort);
    SetCtrlVal(s.panels.portPage, PORT_BAUD, s.options.baudRate);
    SetCtrlVal(s.panels.portPage, PORT_NO_SOUND, s.options.noIntroSound);
    SetCtrlVal(s.panels.portPage, PORT_LOG, s.options.logToFile);
    ApplyTrafficLogSetting(s.connection, s.panels, s.options.logToFile != 0);

    s.model.Settle();
    PlaceMainWindow(s.panels.mainPanel);
    DisplayPanel(s.panels.mainPanel);
    QApplication::setQuitOnLastWindowClosed(true);

    if (s.connection.portAddress.empty())
        SetPortAddress(s.connection, s.panels.portPage, RememberedPortAddress());
    OpenChosenPort(s.connection, s.options);

    if (device::window::DetectDevice(s)) {
        device::window::ReadStatus(s);
    } else if (StatusText(s.panels) != texts::Tr(texts::kNotConnected)) {
        // The pause leads up to these words; when detection has said them
        // already, waiting would only hold the user's input back.
        Delay(s.connection.detectionPauses.noMeter);
        ShowStatus(s.panels, texts::Tr(texts::kNotConnected), STATUS_PLAIN);
    }

    // Only now, so that the meter's settings do not overwrite the file's.
    SetFileDropCallback(s.panels.mainPanel, files::window::kConfigExtension,
                        [&s](const std::string &path) { files::window::LoadDroppedConfig(s, path); });
    if (!s.fileToOpen.empty())
        files::window::LoadConfigFile(s, s.fileToOpen);
}

void QuitProgram(Session &s)
{
    SaveWindowPosition(s.panels.mainPanel);
    SaveProgramSettings(s.panels, s.options);
    if (s.intro.sound)
        s.intro.sound->stop();
    QuitUserInterface(0);
}

namespace {
// Qt aborts the process when it finds no screen; say so and give up cleanly.
bool haveScreen()
{
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

QtMessageHandler earlierHandler = nullptr;

// Qt aborts when its platform plugin cannot start, for instance when DISPLAY
// names an X server that cannot be reached: say so and leave as above.
void leaveWithoutScreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (earlierHandler)
            earlierHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fprintf(stderr, "quillspan: the desktop named by DISPLAY=%s cannot be reached\n",
                 qgetenv("DISPLAY").constData());
    std::fflush(stderr);
    std::_Exit(255); // what returning -1 from main gives
}
} // namespace

int QuillspanMain(int argc, char **argv)
{
    AnswerWithoutWindow(argc, argv);
    if (!haveScreen()) {
        std::fprintf(stderr, "quillspan: no desktop to show the window on (DISPLAY is not set)\n");
        return -1;
    }
    earlierHandler = qInstallMessageHandler(leaveWithoutScreen);
    QApplication app(argc, argv);
    qInstallMessageHandler(earlierHandler);
    QApplication::setApplicationName("Quillspan");
    QApplication::setOrganizationName("Velmar");
    QApplication::setDesktopFileName("quillspan");
    const Translations translations; // before the window's texts are made
    Session s;
    s.fileToOpen = FileToOpen(QApplication::arguments());
    const std::string portForThisRun = PortToUse(argc, argv);
    if (const std::string icon = FindResourceFile("quillspan.png"); !icon.empty())
        QApplication::setWindowIcon(QIcon(QString::fromStdString(icon)));

    if (LoadMainWindow(s) < 0) {
        MessagePopup(texts::Tr(texts::kErrorTitle), texts::Tr(texts::kNoWindowDefinition, {kWindowFile}));
        return -1;
    }

    if (!portForThisRun.empty())
        SetPortAddress(s.connection, s.panels.portPage, portForThisRun);

    // Closing the intro's window must not end the program: the main window
    // is still to come.  From then on closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    gadget::window::StartIntro(s.intro, s.options.noIntroSound, [&s] { FinishStartup(s); });

    RunUserInterface();
    SaveWindowPosition(s.panels.mainPanel); // also when the window was closed by its close box
    DiscardPanel(s.panels.mainPanel);
    return 0;
}

} // namespace shell::app
