// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

#include "editor/DeviceSettings.h"
#include "editor/window/InputPage.h"
#include "shell/app/Startup.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/WindowState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace testing {

PopupRecorder::PopupRecorder()
{
    // The responder holds this object's address, so the recorder has to stay where it is until its
    // destructor takes the responder out again. Popups other than confirmations are answered with
    // 0.
    shell::runtime::SetPopupResponder([this](const shell::runtime::PopupCall &call) {
        calls.push_back(call);
        return call.kind == shell::runtime::PopupCall::Confirm ? confirmAnswer : 0;
    });
}

PopupRecorder::~PopupRecorder()
{
    shell::runtime::SetPopupResponder({});
}

std::vector<std::string> PopupRecorder::messages() const
{
    std::vector<std::string> texts;
    for (const auto &c : calls)
        texts.push_back(c.message);
    return texts;
}

// Null when the simulator does not start. The device path is known only once it runs, so the
// variable is set after that and before the caller loads a window.
std::unique_ptr<sim::MeterSimulator> startMeter(int versionTimes100)
{
    sim::Options options;
    options.versionTimes100 = versionTimes100;
    auto meter = std::make_unique<sim::MeterSimulator>(options);
    std::string error;
    if (!meter->start(&error))
        return nullptr;
    ::setenv("QUILLSPAN_COM1", meter->devicePath().c_str(), 1);
    return meter;
}

namespace {
bool realDetectionPauses = false;

// The first session is made on first use, so session() works before loadWindow(). The pointer is
// handed out by reference so that loadWindow() and closeWindow() can swap the session; a reference
// kept from session() does not outlive such a swap.
std::unique_ptr<shell::Session> &current()
{
    static std::unique_ptr<shell::Session> s = std::make_unique<shell::Session>();
    return s;
}
} // namespace

void keepDetectionPauses()
{
    realDetectionPauses = true;
}

shell::Session &session()
{
    return *current();
}

const shell::Panels &panels()
{
    return session().panels;
}

std::string settingsFile()
{
    // One folder for the whole test process, so a later loadWindow(false) finds the settings an
    // earlier window left in the file.
    static QTemporaryDir dir;
    return dir.filePath("Quillspan.ini").toStdString();
}

bool loadWindow(bool freshSettings)
{
    if (freshSettings) {
        QFile file(QString::fromStdString(settingsFile()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write("[General]\nCOM=1\nBAUD=9600\nLOGTF=0\nHIST=0\nNOINTRO=0\n");
    }
    ::setenv("QUILLSPAN_SETTINGS", settingsFile().c_str(), 1);
    current() = std::make_unique<shell::Session>();
    // Done anew here because the pauses belong to the session just made. keepDetectionPauses()
    // therefore has to come before the loadWindow() it is meant for.
    if (!realDetectionPauses)
        session().connection.detectionPauses = {0, 0, 0, 0};
    return shell::app::LoadMainWindow(session()) == 0;
}

void closeWindow()
{
    // The order matters: the port is closed and the panel discarded while the session that holds
    // their handles still exists, and only then is the session replaced. No event loop runs here,
    // so the deferred deletions are sent by hand.
    session().connection.link.CloseCom();
    // The banner's idle callback holds the session that goes with the window.
    shell::runtime::InstallMainCallback(nullptr, nullptr, 0);
    shell::runtime::DiscardPanel(panels().mainPanel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current() = std::make_unique<shell::Session>();
}

QWidget *mainWindow()
{
    return shell::runtime::detail::panelWidget(panels().mainPanel);
}

bool showMainWindow()
{
    shell::runtime::DisplayPanel(panels().mainPanel);
    return mainWindow() && QTest::qWaitForWindowExposed(mainWindow());
}

bool startWithoutMeter()
{
    ::setenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port", 1); // start-up ends quickly
    if (!loadWindow())
        return false;
    // Removed before FinishStartup() places the window, so that no place remembered from an
    // earlier window decides where it goes.
    QFile::remove(QString::fromStdString(shell::window::WindowStateFile()));
    PopupRecorder popups;
    shell::app::FinishStartup(session());
    return mainWindow() && QTest::qWaitForWindowExposed(mainWindow());
}

void forEachInputState(const std::function<void(const QString &state)> &visit)
{
    // Six visits, two meters by three input classes. The session is left with panelMount 0 and
    // thermocouple input.
    for (const int panelMount : {1, 0}) {
        session().connection.meter.panelMount = panelMount;
        const QString meter = panelMount ? "panel-mount meter" : "other meter";
        // From a range class, so that thermocouple input switches the page over.
        editor::window::ApplyInputClass(session(), editor::CLASS_VOLTAGE);
        visit("voltage, " + meter);
        editor::window::ApplyInputClass(session(), editor::CLASS_CURRENT);
        visit("current, " + meter);
        editor::window::ApplyInputClass(session(), editor::CLASS_THERMOCOUPLE);
        visit("thermocouple, " + meter);
    }
}

std::string statusText()
{
    std::string text;
    shell::runtime::GetCtrlVal(panels().mainPanel, shell::window::MAIN_STATUS, &text);
    return text;
}

std::vector<std::string> summaryLines()
{
    int n = 0;
    shell::runtime::GetNumTextBoxLines(panels().configPage, shell::window::CONFIG_SUMMARY, &n);
    std::vector<std::string> lines(n);
    for (int i = 0; i < n; ++i)
        shell::runtime::GetTextBoxLine(panels().configPage, shell::window::CONFIG_SUMMARY, i, &lines[i]);
    return lines;
}

bool inputLocked(int panel, int control)
{
    // Starts at 1, so a query that leaves it alone counts as unlocked.
    int mode = 1;
    shell::runtime::GetInputMode(panel, control, &mode);
    return mode == 0;
}

// The link reports to this object until the destructor gives it back the window's sink, or the
// stderr sink when there is no window sink. The watch must end before its session is replaced.
LockWatch::LockWatch(std::vector<std::pair<int, int>> watched) : watched_(std::move(watched)), window_(session().panels)
{
    session().connection.link.SetSink(*this);
}

LockWatch::~LockWatch()
{
    shell::Session &s = session();
    if (s.connection.windowSink)
        s.connection.link.SetSink(*s.connection.windowSink);
    else
        s.connection.link.SetSink(s.connection.stderrSink);
}

void LockWatch::letEventsRun()
{
    // A command counts once however many watched controls are open: with two of three unlocked,
    // unlockedCommands rises by 1. The locks are read before events run, since those could change
    // them.
    ++commands;
    for (const auto &[panel, control] : watched_)
        if (!inputLocked(panel, control)) {
            ++unlockedCommands;
            break;
        }
    window_.letEventsRun();
}

} // namespace testing
