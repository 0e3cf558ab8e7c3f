#include "WindowFixture.h"

#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace testing {

PopupRecorder::PopupRecorder()
{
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
std::unique_ptr<shell::Session> &current()
{
    static std::unique_ptr<shell::Session> s = std::make_unique<shell::Session>();
    return s;
}
} // namespace

shell::Session &session()
{
    return *current();
}

std::string settingsFile()
{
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
    return shell::app::LoadMainWindow(session()) == 0;
}

void closeWindow()
{
    session().link.CloseCom();
    // The banner's idle callback holds the session that goes with the window.
    shell::runtime::InstallMainCallback(nullptr, nullptr, 0);
    shell::runtime::DiscardPanel(shell::window::mainPanel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current() = std::make_unique<shell::Session>();
}

std::string statusText()
{
    std::string text;
    shell::runtime::GetCtrlVal(shell::window::mainPanel, shell::window::MAIN_STATUS, &text);
    return text;
}

std::vector<std::string> summaryLines()
{
    int n = 0;
    shell::runtime::GetNumTextBoxLines(shell::window::configPage, shell::window::CONFIG_SUMMARY, &n);
    std::vector<std::string> lines(n);
    for (int i = 0; i < n; ++i)
        shell::runtime::GetTextBoxLine(shell::window::configPage, shell::window::CONFIG_SUMMARY, i, &lines[i]);
    return lines;
}

bool inputLocked(int panel, int control)
{
    int mode = 1;
    shell::runtime::GetInputMode(panel, control, &mode);
    return mode == 0;
}

LockWatch::LockWatch(std::vector<std::pair<int, int>> watched) : watched_(std::move(watched))
{
    session().link.setSink(*this);
}

LockWatch::~LockWatch()
{
    static shell::window::WindowLinkSink window;
    session().link.setSink(window);
}

void LockWatch::letEventsRun()
{
    ++commands;
    for (const auto &[panel, control] : watched_)
        if (!inputLocked(panel, control)) {
            ++unlockedCommands;
            break;
        }
    window_.letEventsRun();
}

} // namespace testing
