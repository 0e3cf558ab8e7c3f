// SPDX-License-Identifier: MIT
#include "ConfigWrite.h"

#include "Detection.h"
#include "RecordChange.h"
#include "device/WritePreview.h"
#include "device/WriteSequence.h"

#include "editor/window/FieldControls.h"
#include "editor/window/InputPage.h"
#include "editor/window/PageNames.h"
#include "files/ChangeHistory.h"
#include "shell/Session.h"
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"
#include "texts/UserTexts.h"

#include <optional>

namespace device::window {

using namespace shell::runtime;

using namespace shell::window;
using editor::DeviceSettings;
using texts::Tr;

namespace {

// The first field of the write whose control shows a value clipped to its
// limits (a value from the meter or a file it cannot hold), or null.  Sent as
// it shows, it would change the meter although nobody edited it.
std::optional<texts::UserText> clippedField(const shell::Session &session, const DeviceSettings &s)
{
    for (const WriteStep &step : WriteSequence(s.inputClass, session.connection.meter.panelMount != 0)) {
        const editor::window::FieldControl &c = editor::window::ControlOf(step.field);
        int clipped = 0;
        if (c.heldAs == editor::window::HeldAs::Value &&
            GetCtrlAttribute(session.panels.inputPage, c.control, ATTR_VALUE_CLIPPED, &clipped) == 0 && clipped)
            return device::Describe(step.field).names.page;
    }
    return std::nullopt;
}

void unmarkAllUnits(int inputPage)
{
    for (int tree : {INPUT_TC_UNITS_TREE, INPUT_UNITS_TREE}) {
        int count = 0;
        GetNumListItems(inputPage, tree, &count);
        for (int i = 0; i < count; ++i)
            editor::window::UnmarkUnitsItem(inputPage, tree, i);
    }
}

// After a write that every reply confirmed: the chosen units item and, for
// voltage and current, the chosen range presets show in dark red.
void renewMarking(int inputPage, const editor::PageSelection &selection, const DeviceSettings &s)
{
    for (int i = 0; i < 3; ++i)
        SetTreeItemAttribute(inputPage, INPUT_VRANGE_TREE, i, ATTR_LABEL_COLOR, VAL_BLACK);
    for (int i = 0; i < 2; ++i)
        SetTreeItemAttribute(inputPage, INPUT_IRANGE_TREE, i, ATTR_LABEL_COLOR, VAL_BLACK);
    if (s.inputClass == editor::CLASS_THERMOCOUPLE) {
        unmarkAllUnits(inputPage);
        if (!selection.unitsCodeWithoutItem)
            editor::window::MarkUnitsItem(inputPage, INPUT_TC_UNITS_TREE, selection.tcUnitsItem);
    } else {
        SetTreeItemAttribute(inputPage, INPUT_VRANGE_TREE, selection.voltRangeIndex, ATTR_LABEL_COLOR, VAL_DK_RED);
        SetTreeItemAttribute(inputPage, INPUT_IRANGE_TREE, selection.currRangeIndex, ATTR_LABEL_COLOR, VAL_DK_RED);
        unmarkAllUnits(inputPage);
        if (!selection.unitsCodeWithoutItem) // no item stands for the code sent
            editor::window::MarkUnitsItem(inputPage, INPUT_UNITS_TREE, selection.unitsItem);
    }
}

// The values a write is about to send: the page's, read as the write itself
// will read them.
DeviceSettings valuesToSend(const shell::Session &s)
{
    DeviceSettings toSend = s.model.Settings();
    for (const WriteStep &step : WriteSequence(toSend.inputClass, s.connection.meter.panelMount != 0))
        editor::window::ReadFieldFromPage(s.panels.inputPage, s.selection, step.field, toSend);
    return toSend;
}

// The question, and below it what the write will change.
std::string confirmation(const shell::Session &s)
{
    const DeviceSettings toSend = valuesToSend(s);
    std::string text = Tr(texts::kSetQuestion) + "\n";
    const int inputPage = s.panels.inputPage;
    const auto fieldName = [inputPage](device::Field field) {
        return editor::window::FieldNameOnPage(inputPage, field);
    };
    for (const std::string &line : WritePreview(s.model.Known(), toSend, s.connection.meter.panelMount != 0,
                                                editor::window::PageNames(inputPage), fieldName))
        text += "\n" + line;
    return text;
}

void confirmAndWrite(shell::Session &s)
{
    DeviceSettings settings = s.model.Settings();
    if (const auto field = clippedField(s, settings)) {
        ShowStatus(s.panels, Tr(texts::kClipped, {Tr(*field)}), STATUS_PLAIN);
        return;
    }
    CVI_Beep();
    if (!ConfirmPopup(Tr(texts::kSetTitle), confirmation(s))) {
        ShowStatus(s.panels, Tr(texts::kSetCancelled), STATUS_PLAIN);
        return;
    }
    const KnownMeterSettings before = s.model.Known();
    ChangeRecording recording(s.panels, s.connection, files::kConfigurationWrite,
                              files::WriteCommands(valuesToSend(s), s.connection.meter.panelMount != 0));
    const WriteOutcome outcome = RunWriteSequence(
        s.connection.link, settings, s.connection.meter.panelMount != 0, [&s](Field field, DeviceSettings &to) {
            editor::window::ReadFieldFromPage(s.panels.inputPage, s.selection, field, to);
        });
    s.model.SetSettings(settings); // what was sent, as far as it went
    switch (outcome) {
    case WriteOutcome::NoReply:
        // The link has said why, except for an empty reply, which it does
        // not report: the meter answered, so the write failed.
        if (s.connection.link.LastReplyEmpty())
            ShowStatus(s.panels, Tr(texts::kConfigurationFailed), STATUS_PLAIN);
        break;
    case WriteOutcome::Stopped: // the window never asks to stop
        break;
    case WriteOutcome::Incomplete: ShowStatus(s.panels, Tr(texts::kConfigurationFailed), STATUS_PLAIN); break;
    case WriteOutcome::Complete:
        renewMarking(s.panels.inputPage, s.selection, settings);
        s.model.Remember(settings, true); // the page is what the meter now holds
        ShowStatus(s.panels, Tr(texts::kConfigurationOk), STATUS_PLAIN);
        break;
    }
    if (outcome != WriteOutcome::Complete)
        s.model.Forget(kSinceIncompleteChange);
    recording.finish(files::WrittenValues(before.known ? &before.settings : nullptr, settings,
                                          s.connection.meter.panelMount != 0, recording.sent().size()));
}

} // namespace

int InputSet(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    ShowStatus(s.panels, Tr(texts::kSettingConfiguration), STATUS_PLAIN);
    const InputLock lock(panel);

    if (s.connection.meter.deviceModel != 0 || DetectDevice(s))
        confirmAndWrite(s);
    return 0;
}

} // namespace device::window
