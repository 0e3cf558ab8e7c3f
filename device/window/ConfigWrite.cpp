#include "ConfigWrite.h"

#include "Detection.h"
#include "RecordChange.h"
#include "device/WritePreview.h"
#include "device/WriteSequence.h"

#include "editor/window/InputPage.h"
#include "editor/window/Summary.h"
#include "files/ChangeHistory.h"
#include "shell/Session.h"
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

namespace device::window {

using namespace shell::runtime;
using namespace shell::window;
using editor::DeviceSettings;

namespace {

// The numeric fields a write reads from the page, by the names the user sees.
struct NumericField {
    Field field;
    int control;
    const char *name;
};
const NumericField kNumericFields[] = {
    {Field::AlarmHigh, INPUT_ALARM_HIGH, "Alarm High"},
    {Field::AlarmLow, INPUT_ALARM_LOW, "Alarm Low"},
    {Field::VoltRangeLow, INPUT_VRANGE_LOW, "Voltage Range Low"},
    {Field::VoltRangeHigh, INPUT_VRANGE_HIGH, "Voltage Range High"},
    {Field::CurrRangeLow, INPUT_IRANGE_LOW, "Current Range Low"},
    {Field::CurrRangeHigh, INPUT_IRANGE_HIGH, "Current Range High"},
    {Field::Deadband, INPUT_DEADBAND, "Alarm Deadband"},
    {Field::TcOffset, INPUT_TC_OFFSET, "TC Offset"},
    {Field::ScaleLow, INPUT_SCALE_LOW, "Scaling Low"},
    {Field::ScaleHigh, INPUT_SCALE_HIGH, "Scaling High"},
};

// The first field of the write whose control shows a value clipped to its
// limits (a value from the meter or a file it cannot hold), or null.  Sent as
// it shows, it would change the meter although nobody edited it.
const char *clippedField(const shell::Session &session, const DeviceSettings &s)
{
    for (const WriteStep &step : WriteSequence(s.inputClass, session.meter.panelMount != 0))
        for (const NumericField &f : kNumericFields) {
            int clipped = 0;
            if (f.field == step.field && GetCtrlAttribute(inputPage, f.control, ATTR_VALUE_CLIPPED, &clipped) == 0 &&
                clipped)
                return f.name;
        }
    return nullptr;
}

void unmarkAllUnits()
{
    for (int tree : {INPUT_TC_UNITS_TREE, INPUT_UNITS_TREE}) {
        int count = 0;
        GetNumListItems(inputPage, tree, &count);
        for (int i = 0; i < count; ++i)
            editor::window::UnmarkUnitsItem(tree, i);
    }
}

// After a write that every reply confirmed: the chosen units item and, for
// voltage and current, the chosen range presets show in dark red.
void renewMarking(const editor::PageSelection &selection, const DeviceSettings &s)
{
    for (int i = 0; i < 3; ++i)
        SetTreeItemAttribute(inputPage, INPUT_VRANGE_TREE, i, ATTR_LABEL_COLOR, VAL_BLACK);
    for (int i = 0; i < 2; ++i)
        SetTreeItemAttribute(inputPage, INPUT_IRANGE_TREE, i, ATTR_LABEL_COLOR, VAL_BLACK);
    if (s.inputClass == editor::CLASS_THERMOCOUPLE) {
        unmarkAllUnits();
        if (!selection.unitsCodeWithoutItem)
            editor::window::MarkUnitsItem(INPUT_TC_UNITS_TREE, selection.tcUnitsItem);
    } else {
        SetTreeItemAttribute(inputPage, INPUT_VRANGE_TREE, selection.voltRangeIndex, ATTR_LABEL_COLOR, VAL_DK_RED);
        SetTreeItemAttribute(inputPage, INPUT_IRANGE_TREE, selection.currRangeIndex, ATTR_LABEL_COLOR, VAL_DK_RED);
        unmarkAllUnits();
        if (!selection.unitsCodeWithoutItem) // no item stands for the code sent
            editor::window::MarkUnitsItem(INPUT_UNITS_TREE, selection.unitsItem);
    }
}

// The question, and below it what the write will change: the values it is
// about to send are the page's, read as the write itself will read them.
std::string confirmation(const shell::Session &s)
{
    DeviceSettings toSend = s.deviceSettings;
    for (const WriteStep &step : WriteSequence(toSend.inputClass, s.meter.panelMount != 0))
        editor::window::ReadFieldFromPage(s.selection, step.field, toSend);
    std::string text = "Set the QX-2700 with these settings?\n";
    for (const std::string &line : WritePreview(s.known, toSend, s.meter.panelMount != 0))
        text += "\n" + line;
    return text;
}

void confirmAndWrite(shell::Session &s)
{
    DeviceSettings &settings = s.deviceSettings;
    if (const char *field = clippedField(s, settings)) {
        shell::window::ShowStatus(
            std::string("Not written: ") + field + " holds a value beyond what its field can show.", STATUS_PLAIN);
        return;
    }
    CVI_Beep();
    if (!ConfirmPopup("Set", confirmation(s))) {
        shell::window::ShowStatus("Set cancelled!", STATUS_PLAIN);
        return;
    }
    const KnownMeterSettings before = s.known;
    const comms::SentCommands sent(s.link);
    const WriteOutcome outcome =
        RunWriteSequence(s.link, settings, s.meter.panelMount != 0, [&s](Field field, DeviceSettings &to) {
            editor::window::ReadFieldFromPage(s.selection, field, to);
        });
    switch (outcome) {
    case WriteOutcome::NoReply:
        // The link has said why, except for an empty reply, which it does
        // not report: the meter answered, so the write failed.
        if (s.link.LastReplyEmpty())
            shell::window::ShowStatus("Configuration incomplete or failed!", STATUS_PLAIN);
        break;
    case WriteOutcome::Stopped: // the window never asks to stop
        break;
    case WriteOutcome::Incomplete:
        shell::window::ShowStatus("Configuration incomplete or failed!", STATUS_PLAIN);
        break;
    case WriteOutcome::Complete:
        renewMarking(s.selection, settings);
        editor::window::BuildSummary(s);
        shell::window::ShowStatus("Configuration OK!", STATUS_PLAIN);
        break;
    }
    if (outcome == WriteOutcome::Complete)
        s.known.remember(settings);
    else
        s.known.forget(kSinceIncompleteChange);
    RecordChange(s, files::kConfigurationWrite, sent,
                 files::WrittenValues(before.known ? &before.settings : nullptr, settings, s.meter.panelMount != 0,
                                      sent.commands().size()));
}

} // namespace

int InputSet(int panel, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    shell::Session &s = shell::SessionOf(callbackData);
    shell::window::ShowStatus("Setting configuration...", STATUS_PLAIN);
    const InputLock lock(panel);

    if (s.meter.deviceModel != 0 || DetectDevice(s))
        confirmAndWrite(s);
    return 0;
}

} // namespace device::window
