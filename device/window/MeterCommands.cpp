// SPDX-License-Identifier: MIT
#include "MeterCommands.h"

#include "Detection.h"
#include "RecordChange.h"
#include "StatusRead.h"
#include "device/Exchange.h"
#include "device/KnownMeterSettings.h"
#include "device/SettingCommands.h"

#include "comms/CommandSet.h"
#include "editor/DeviceSettings.h"
#include "editor/window/InputPage.h"
#include "files/ChangeHistory.h"
#include "shell/Session.h"
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

namespace device::window {

using namespace shell::runtime;

using namespace shell::window;

namespace {

// Tells the meter a new input at once and, when it took it, reads all
// settings back.  Locks nothing itself: the read-back does.
// `command` and `value` name what `send` tells it, for the record.
template <typename Send> void changeInput(shell::Session &s, int command, float value, Send send)
{
    // A reply that is missing or lacks its text leaves open whether the meter took the command, so
    // those paths leave the known settings forgotten. Only a successful ReadStatus remembers them
    // again.
    s.model.Forget(kSinceIncompleteChange); // until the read-back
    // Made before send() runs, so the started record comes first and the command sent is
    // collected. No path calls finish(): the destructor does it at each return, after the outcome
    // is on the status line it copies.
    ChangeRecording recording(s.panels, s.connection, files::kInputTypeChange, {files::CommandText(command, value)});
    switch (send()) {
    case ExchangeResult::NoReply:
        if (s.connection.link.LastReplyEmpty()) // the one failure the link does not report
            ShowStatus(s.panels, texts::Tr(texts::kConfigurationFailed), STATUS_PLAIN);
        return;
    case ExchangeResult::MissingText:
        ShowStatus(s.panels, texts::Tr(texts::kConfigurationFailed), STATUS_PLAIN);
        return;
    // The result needs no check, as ReadStatus shows its own success or failure. That text becomes
    // the recorded outcome, because the recording ends only after the read-back.
    case ExchangeResult::Ok: ReadStatus(s); return;
    }
}

} // namespace

// Puts the new class on the page first, then tells the meter. A failed exchange does not take the
// page back to the old class.
int TypeRing(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    ShowStatus(s.panels, texts::Tr(texts::kChangingInputType), STATUS_PLAIN);
    int newClass = 0;
    GetCtrlVal(panel, INPUT_CLASS_RING, &newClass);
    editor::window::ApplyInputClass(s, newClass);
    // The class is tested as the model holds it, so ApplyInputClass has to run before this. A
    // panel-mount meter going to thermocouple gets the type command instead of the class command;
    // any other case sends CMD_IP with the class number, for example 1.0 for voltage.
    if (s.connection.meter.panelMount != 0 && s.model.Settings().inputClass == editor::CLASS_THERMOCOUPLE) {
        // The command, its value and the exchange below all take the type from the model, so the
        // control is read into it first.
        s.model.EditSettings([panel](editor::DeviceSettings &d) { GetCtrlVal(panel, INPUT_TC_TYPE, &d.tcType); });
        changeInput(s, OwnCommand(Field::TcType, s.model.Settings()),
                    OwnCommandValue(Field::TcType, s.model.Settings()),
                    [&s] { return ChangeThermocoupleType(s.connection.link, s.model.Settings().tcType); });
    } else {
        // Held in one variable so that the record and the exchange carry the same number.
        const float inputClass = float(s.model.Settings().inputClass);
        changeInput(s, comms::CMD_IP, inputClass,
                    [&s, inputClass] { return Exchange(s.connection.link, comms::CMD_IP, inputClass); });
    }
    return 0;
}

// Sends the type the same way as the panel-mount branch of TypeRing, but for either kind of meter
// and without touching the class.
int TcRing(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    ShowStatus(s.panels, texts::Tr(texts::kChangingInputType), STATUS_PLAIN);
    s.model.EditSettings([panel](editor::DeviceSettings &d) { GetCtrlVal(panel, INPUT_TC_TYPE, &d.tcType); });
    changeInput(s, OwnCommand(Field::TcType, s.model.Settings()), OwnCommandValue(Field::TcType, s.model.Settings()),
                [&s] { return ChangeThermocoupleType(s.connection.link, s.model.Settings().tcType); });
    return 0;
}

int TisSet(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    // The interval goes into the model before the meter is detected or asked, so it stays there
    // even when the set fails.
    s.model.EditSettings(
        [&s](editor::DeviceSettings &d) { GetCtrlVal(s.panels.portPage, PORT_TALK_INTERVAL, &d.talkInterval); });
    ShowStatus(s.panels, texts::Tr(texts::kSettingTalkTime), STATUS_PLAIN);
    // Held until the function returns, so it covers detection as well as the exchange.
    const InputLock lock(panel);
    // Detection runs only while no model is known. If it fails, its own message stays on the
    // status line and nothing is sent or recorded.
    if (s.connection.meter.deviceModel != 0 || DetectDevice(s)) {
        // Made after detection, so the started record can carry the version just found.
        ChangeRecording recording(s.panels, s.connection, files::kTalkIntervalSet,
                                  {files::CommandText(OwnCommand(Field::TalkInterval, s.model.Settings()),
                                                      OwnCommandValue(Field::TalkInterval, s.model.Settings()))});
        switch (SetTalkInterval(s.connection.link, s.model.Settings().talkInterval)) {
        case ExchangeResult::NoReply:
            if (s.connection.link.LastReplyEmpty()) // the one failure the link does not report
                ShowStatus(s.panels, texts::Tr(texts::kTalkTimeFailed), STATUS_PLAIN);
            break;
        case ExchangeResult::MissingText: ShowStatus(s.panels, texts::Tr(texts::kTalkTimeFailed), STATUS_PLAIN); break;
        case ExchangeResult::Ok:
            ShowStatus(s.panels, texts::Tr(texts::kTalkTimeOk), STATUS_PLAIN);
            s.model.Settle();
            break;
        }
        // Has to follow the switch, because finish() takes the outcome from the status line.
        recording.finish();
    }
    return 0;
}

int FactoryDefaults(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    CVI_Beep();
    ShowStatus(s.panels, texts::Tr(texts::kRestoringDefaults), STATUS_PLAIN);
    const InputLock lock(panel);
    // The meter is found before the question is asked, so nobody confirms a reset that has no
    // meter to go to.
    if (s.connection.meter.deviceModel != 0 || DetectDevice(s)) {
        if (!ConfirmPopup(texts::Tr(texts::kWarningTitle), texts::Tr(texts::kDefaultsQuestion))) {
            ShowStatus(s.panels, texts::Tr(texts::kDefaultsCancelled), STATUS_PLAIN);
        } else {
            // Made only after the user agrees: a cancelled reset leaves no record, and the known
            // settings are not forgotten.
            ChangeRecording recording(s.panels, s.connection, files::kFactoryReset,
                                      {files::CommandText(comms::CMD_DEF, 0)});
            s.model.Forget(kSinceIncompleteChange); // until the read-back
            switch (Exchange(s.connection.link, comms::CMD_DEF, 0)) {
            case ExchangeResult::NoReply:
                if (s.connection.link.LastReplyEmpty()) // the one failure the link does not report
                    ShowStatus(s.panels, texts::Tr(texts::kDefaultsFailed), STATUS_PLAIN);
                break;
            case ExchangeResult::MissingText:
                ShowStatus(s.panels, texts::Tr(texts::kDefaultsFailed), STATUS_PLAIN);
                break;
            case ExchangeResult::Ok:
                // The reset counts as done only once the settings are read back. The message then
                // replaces ReadStatus's own; if the read fails, ReadStatus's or the link's text
                // stays and is what gets recorded.
                if (ReadStatus(s))
                    ShowStatus(s.panels, texts::Tr(texts::kDefaultsOk), STATUS_PLAIN);
                break;
            }
            recording.finish();
        }
    }
    return 0;
}

} // namespace device::window
