// SPDX-License-Identifier: MIT
// What the window suites share: popups answered and recorded instead of
// shown, the simulated meter on a pty named as port 1, and a fresh window.
#pragma once

#include "MeterSimulator.h"
#include "comms/SerialLink.h"
#include "shell/Session.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/WindowLinkSink.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace testing {

// Records every popup and answers confirmations with `confirmAnswer`.
struct PopupRecorder {
    std::vector<shell::runtime::PopupCall> calls;
    int confirmAnswer = 1;
    PopupRecorder();
    ~PopupRecorder();
    std::vector<std::string> messages() const;
};

// A simulated meter, started, whose device is port 1 (QUILLSPAN_COM1).
std::unique_ptr<sim::MeterSimulator> startMeter(int versionTimes100);

// Loads the main window as start-up does (not shown), on a new session;
// false on failure.  Unless told to keep them, the program settings come
// from a fresh file of the test's own holding the usual five values (port 1,
// 9600 baud).
bool loadWindow(bool freshSettings = true);
// Detection's pauses (2.5 s for each meter found, 1 s more at a start-up
// without one) let the technician read its messages.  Sessions made here
// skip them (detection still asks the meter and acts on its answer), unless
// a suite about them asks for the real ones first.
void keepDetectionPauses();
// The session of the window loaded last: its link, meter and settings.
shell::Session &session();
// Its main window's and pages' handles.
const shell::Panels &panels();
// The settings file the fixture points QUILLSPAN_SETTINGS at.
std::string settingsFile();
// Discards the window and its session (the detected meter, the open port).
void closeWindow();

// The main window of the window loaded last (null before the first).
QWidget *mainWindow();
// Shows the loaded main window where it stands; false unless the window
// system exposes it.
bool showMainWindow();
// A first start with no meter on port 1, as start-up makes it: no
// remembered place, the window placed and shown; false unless exposed.
bool startWithoutMeter();

// Runs `visit` in each state of the Input page's fields: every input class,
// with a panel-mount meter and with another.
void forEachInputState(const std::function<void(const QString &state)> &visit);

// The text on MAIN_STATUS.
std::string statusText();

// The lines of the settings summary on the Config page.
std::vector<std::string> summaryLines();

// True when user input to the panel (control -1) or control is off.
bool inputLocked(int panel, int control = -1);

// While alive, the program's link reports here: just before each command
// goes out it notes whether user input to every watched panel (control -1)
// or control is off; everything else goes on to the window as usual.
class LockWatch : public comms::LinkSink {
public:
    explicit LockWatch(std::vector<std::pair<int, int>> watched);
    ~LockWatch() override;
    void portError(comms::PortError code) override { window_.portError(code); }
    void letEventsRun() override;
    void restoreCursor() override { window_.restoreCursor(); }

    int commands = 0;         // commands that went out
    int unlockedCommands = 0; // of them, sent with a watched one unlocked

private:
    std::vector<std::pair<int, int>> watched_;
    shell::window::WindowLinkSink window_;
};

} // namespace testing
