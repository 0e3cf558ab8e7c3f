// SPDX-License-Identifier: MIT
#include "MeterRun.h"

#include "Compare.h"
#include "Fields.h"
#include "Interrupt.h"
#include "KeepingSink.h"
#include "Message.h"
#include "Output.h"
#include "Rack.h"
#include "SettingsJson.h"
#include "StandardOutput.h"

#include "comms/CommandSet.h"
#include "comms/PortErrors.h"
#include "comms/ReplyValues.h"
#include "comms/SentCommands.h"
#include "comms/SerialLink.h"
#include "device/Exchange.h"
#include "device/MeterQueries.h"
#include "device/SettingCommands.h"
#include "device/WriteSequence.h"
#include "editor/SummaryText.h"
#include "files/ChangeHistory.h"
#include "files/SettingsFileIO.h"

#include "comms/PortNames.h"
#include "shell/ResourceFiles.h"
#include "shell/WindowDefinition.h"
#include "texts/CommandLineTexts.h"
#include "texts/UserTexts.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cli {

namespace {

using device::Field;
using editor::DeviceSettings;

std::string joined(const std::vector<Field> &fields, bool labels)
{
    std::string text;
    for (Field f : fields)
        text += (text.empty() ? "" : ", ") + (labels ? device::FieldLabel(f) : std::string(Describe(f).key));
    return text;
}

// An empty list still gives an empty array, so the members that write() fills with this are
// present in the JSON even when no field falls under them.
QJsonArray keys(const std::vector<Field> &fields)
{
    QJsonArray list;
    for (Field f : fields)
        list.append(Describe(f).key);
    return list;
}

// One object serves one run. Steps that can fail put the status and the words into report_
// themselves and return false, so run() only has to return the report. detect() has to come first:
// it sets panelMount_ and version_, which reading, comparing, writing and the history entries use.
class MeterRun {
public:
    MeterRun(const Job &job, const std::string &device)
        : job_(job), o_(job.options), device_(device), report_(device, MeterCommand(job.operation).name), link_(sink_)
    {}

    Report run()
    {
        // With fewer jobs than ports, a meter may get its turn only after the signal; its port is
        // then not opened at all.
        if (stopped(Say(texts::kCliBeforeStart)))
            return report_;
        progress(texts::Tr(texts::kCliOpening, {std::to_string(o_.baud)}));
        if (link_.OpenDevice(device_, o_.baud) != 0) {
            report_.fail(kNoReply, sink_.why());
            return report_;
        }
        // On failure detect() has filled the report already; for the detect command the identity
        // is the whole result.
        if (!detect() || job_.operation == MeterOperation::Detect)
            return report_;
        if (job_.operation == MeterOperation::Talk) {
            talk();
            return report_;
        }
        // A reset that was acknowledged goes on to the read below, so the report shows the
        // settings the meter holds after it. A failed one ends here with nothing read.
        if (job_.operation == MeterOperation::Defaults && !defaults())
            return report_;

        // Every other command starts from what the meter holds now.
        DeviceSettings settings;
        if (stopped(Say(job_.operation == MeterOperation::Write ? texts::kCliBeforeWrite : texts::kCliBeforeRead)))
            return report_;
        progress(texts::Tr(texts::kCliReading));
        if (!readSettings(&settings))
            return report_;
        if (job_.operation == MeterOperation::Read || job_.operation == MeterOperation::Defaults) {
            summarise(settings);
            if (!o_.file.empty())
                save(settings);
            return report_;
        }
        // The file's values are laid over a copy of what the meter holds, so a setting the
        // conversion leaves alone keeps the meter's value and does not show up as a difference.
        DeviceSettings wanted = settings;
        editor::ArrayToSettings(job_.file, panelMount_, wanted);
        if (job_.operation == MeterOperation::Diff) {
            // The settings given for diff are the meter's, not the file's; the file's side appears
            // only in the differences. Nothing is written on this branch.
            report_.set("settings", SettingsJson(settings, panelMount_, job_.labels));
            differences(CompareSettings(settings, wanted, panelMount_));
            for (const std::string &line : device::NotComparedLines(wanted.inputClass, panelMount_))
                report_.say(line);
            report_.set("notCompared", NotComparedJson(wanted.inputClass, panelMount_));
        } else {
            write(settings, wanted);
        }
        return report_;
    }

private:
    // Goes to stderr so that stdout carries only reports. Several meters run at once, each on its
    // own thread, so the port's name in front tells whose line it is.
    void progress(const std::string &what)
    {
        std::fprintf(stderr, "%s: %s\n", comms::PortDisplayName(device_).c_str(), what.c_str());
    }

    // After the first signal: no further exchange; the report says where.
    bool stopped(const Message &where)
    {
        // Called between exchanges, before the port is opened and before each stage that talks to
        // the meter. A true result means the report is already complete and the caller has only to
        // return.
        if (!Interrupted())
            return false;
        report_.set("interrupted", true);
        report_.fail(kInterrupted, Say(texts::kCliInterruptedWhere, {where}));
        return true;
    }

    bool detect()
    {
        progress(texts::Tr(texts::kCliDetecting));
        device::MeterIdentity meter;
        // Cleared before the query so that why() below speaks of this exchange and not of an
        // earlier one. The other exchanges do the same.
        sink_.clear();
        switch (device::QueryMeter(link_, &meter)) {
        case device::QueryResult::NoReply: report_.fail(kNoReply, sink_.why()); return false;
        case device::QueryResult::BadReply: report_.fail(kIncomplete, Say(texts::kResponseError)); return false;
        case device::QueryResult::Ok: break;
        }
        panelMount_ = meter.kind.panelMount != 0;
        version_ = meter.version;
        report_.set("model", meter.kind.deviceModel);
        report_.set("meter", QString::fromUtf8(meter.kind.name));
        report_.set("panelMount", panelMount_);
        // A float widened to double shows its binary tail in JSON: 1.23 would read
        // 1.2300000190734863. Times 100, rounded to 123 and divided by 100 it is 1.23 again.
        // version_ keeps the unrounded value for the history.
        report_.set("version", std::round(meter.version * 100.0) / 100.0);
        report_.say(device::DetectionMessage(meter.kind, meter.version));
        return true;
    }

    // The command's acknowledgement looked for as the command set holds it.
    bool exchange(int command, float value, texts::UserText failed)
    {
        sink_.clear();
        // Silence and a reply without the expected text are kept apart: the first is kNoReply with
        // the link's own words, the second kIncomplete with the words the caller passed for its
        // command.
        switch (device::Exchange(link_, command, value)) {
        case device::ExchangeResult::NoReply: report_.fail(kNoReply, sink_.why()); return false;
        case device::ExchangeResult::MissingText: report_.fail(kIncomplete, Say(failed)); return false;
        case device::ExchangeResult::Ok: return true;
        }
        return false;
    }

    void talk()
    {
        if (stopped(Say(texts::kCliBeforeTalk)))
            return;
        progress(texts::Tr(texts::kCliSettingTalk));
        report_.set("talkInterval", o_.seconds);
        // An interval of 30 seconds is sent as 60, while the report above gives the 30 the user
        // typed.
        const float halfSeconds = float(2 * o_.seconds); // the meter counts in half seconds
        files::RecordedOperation operation(files::kTalkIntervalSet, device_, version_,
                                           {files::CommandText(comms::CMD_TIS, halfSeconds)});
        // Has to exist before the exchange, because record() asks it afterwards for the commands
        // that went out.
        const comms::SentCommands sent(link_);
        if (exchange(comms::CMD_TIS, halfSeconds, texts::kTalkTimeFailed))
            report_.say(texts::Tr(texts::kTalkTimeOk));
        // Called after success and failure alike, so a failed attempt gets its outcome in the
        // history too.
        record(operation, sent);
    }

    // The outcome of an operation whose started record went before its
    // first command: what it sent, and the report's last line.
    void record(files::RecordedOperation &operation, const comms::SentCommands &sent,
                std::vector<device::FieldValues> values = {})
    {
        // Callers must come here right after the line that states the outcome; a line said in
        // between would be recorded in its place.
        const std::string outcome = report_.lines().empty() ? std::string() : report_.lines().back();
        std::string why;
        // A history that cannot be written is only mentioned on stderr. The command has already
        // gone to the meter, so the report's status stays what the exchange made it.
        if (!operation.finish(files::RecordFor(operation.started().operation.c_str(), device_, version_,
                                               sent.commands(), outcome, std::move(values)),
                              &why))
            progress(texts::Tr(texts::kCliNotInHistory, {why}));
    }

    // Returns whether the meter acknowledged the reset; run() reads the settings only after a true
    // result.
    bool defaults()
    {
        if (stopped(Say(texts::kCliBeforeReset)))
            return false;
        progress(texts::Tr(texts::kCliResetting));
        files::RecordedOperation operation(files::kFactoryReset, device_, version_,
                                           {files::CommandText(comms::CMD_DEF, 0)});
        const comms::SentCommands sent(link_);
        const bool reset = exchange(comms::CMD_DEF, 0, texts::kDefaultsFailed);
        if (reset)
            report_.say(texts::Tr(texts::kDefaultsOk));
        record(operation, sent);
        return reset;
    }

    // Used both for the first read and for the read-back after a write, and needs the panelMount_
    // that detect() found. A false result leaves the reason in the report.
    bool readSettings(DeviceSettings *settings)
    {
        sink_.clear();
        switch (device::QuerySettings(link_, panelMount_, settings)) {
        case device::QueryResult::NoReply: report_.fail(kNoReply, sink_.why()); return false;
        case device::QueryResult::BadReply: report_.fail(kIncomplete, Say(texts::kMisconfigured)); return false;
        case device::QueryResult::Ok: return true;
        }
        return false;
    }

    void summarise(const DeviceSettings &s)
    {
        // The units name is looked up by class and code together, so both are taken from the same
        // settings.
        const std::string classLabel = job_.labels.className(s.inputClass);
        const std::string unitsLabel = job_.labels.unitsName(s.inputClass, s.unitsCode);
        for (const auto &line : editor::SummaryLines(s, panelMount_, classLabel, unitsLabel))
            report_.say(line);
        // JSON is read by programs: the same lines in English whatever the language.
        QJsonArray summary;
        for (const auto &line :
             editor::SummaryLines(s, panelMount_, classLabel, unitsLabel, QLocale::c(), texts::English))
            summary.append(QString::fromStdString(line));
        report_.set("summary", summary);
        report_.set("settings", SettingsJson(s, panelMount_, job_.labels));
    }

    // Runs after summarise(), so a file that cannot be written costs only the file: the settings
    // are in the report already, and the status becomes kNotSaved.
    void save(const DeviceSettings &s)
    {
        Message why;
        if (files::WriteSettingsFile(o_.file, editor::SettingsToArray(s), &why.text, &why.english)) {
            report_.set("saved", QString::fromStdString(o_.file));
            report_.say(texts::Tr(texts::kCliSavedTo, {o_.file}));
        } else {
            report_.fail(kNotSaved, Say(texts::kCliNotSaved, {o_.file, why}));
        }
    }

    // Serves diff and the read-back after a write. In both, one difference is enough to raise
    // kDiffers, even when the meter had acknowledged the whole write.
    void differences(const std::vector<Difference> &found)
    {
        for (const Difference &d : found)
            report_.say(device::DifferenceLine(d, job_.labels));
        if (found.empty())
            report_.say(device::NoDifferences());
        else
            report_.raise(kDiffers);
        report_.set("differences", DifferencesJson(found));
    }

    // With --all, the fields the meter takes by commands of their own go
    // round the write: the type change before it, the talk interval after.
    std::vector<Field> ownFields(device::SetBy setBy, const DeviceSettings &wanted) const
    {
        // Without --all the list is empty, so these fields are neither sent, counted nor compared
        // after the write.
        return o_.all ? device::FieldsSetBy(setBy, wanted.inputClass, panelMount_) : std::vector<Field>{};
    }

    // Plans the order, starts the history record, sends, sorts the fields by result, finishes the
    // record and reads the meter back. `before` is what the meter held and gives the old values
    // for the history; `wanted` gives the values sent.
    void write(const DeviceSettings &before, DeviceSettings &wanted)
    {
        const std::vector<device::WriteStep> steps = device::WriteSequence(wanted.inputClass, panelMount_);
        const std::vector<Field> first = ownFields(device::SetBy::TypeChange, wanted);
        // Built as type change, write sequence, talk interval, the same order in which the
        // commands go out below. The list of unsent fields and the history's values are found by
        // position in it, so a change to the sending order has to be made here as well.
        std::vector<Field> order = first; // every field, in the order sent
        for (const device::WriteStep &step : steps)
            order.push_back(step.field);
        const std::vector<Field> last = ownFields(device::SetBy::TalkIntervalSet, wanted);
        order.insert(order.end(), last.begin(), last.end());

        // Each field in `order` ends up in one of these three: acknowledged, sent without a proper
        // acknowledgement, or not sent.
        std::vector<Field> written, unconfirmed, notSent;
        std::string failedCommands; // "ATL (alarm low), ..."
        // Runs once for each command tried. Silence and a missing text both count as unconfirmed
        // rather than unwritten, since the meter may have taken the value all the same.
        const auto after = [&](Field field, int command, device::ExchangeResult result) {
            if (result == device::ExchangeResult::Ok) {
                written.push_back(field);
                return;
            }
            unconfirmed.push_back(field);
            const comms::Command *info = comms::FindCommand(command);
            failedCommands += (failedCommands.empty() ? "" : ", ") + std::string(info ? info->mnemonic : "-") + " (" +
                              device::FieldLabel(field) + ")";
        };
        const auto sendOwn = [&](const std::vector<Field> &fields) {
            bool incomplete = false;
            for (Field field : fields) {
                sink_.clear();
                // Looked at before each command, so a field stopped here has not passed through
                // after() and is counted as not sent.
                if (Interrupted())
                    return device::WriteOutcome::Stopped;
                const device::ExchangeResult result = device::SendOwnCommand(link_, field, wanted);
                after(field, device::OwnCommand(field, wanted), result);
                if (result == device::ExchangeResult::NoReply)
                    return device::WriteOutcome::NoReply;
                // A missing acknowledgement does not end the loop: the remaining fields are still
                // sent and the outcome stays Incomplete, whereas silence returns at once.
                incomplete = incomplete || result == device::ExchangeResult::MissingText;
            }
            return incomplete ? device::WriteOutcome::Incomplete : device::WriteOutcome::Complete;
        };
        // The worse of two outcomes; a stop or a silence ends the run.
        const auto goesOn = [](device::WriteOutcome o) {
            return o == device::WriteOutcome::Complete || o == device::WriteOutcome::Incomplete;
        };
        // Expects `a` to have passed goesOn. Incomplete then Complete stays Incomplete; Incomplete
        // then NoReply gives NoReply. A Stopped or NoReply passed as `a` would be lost, which is
        // why the calls below stand behind goesOn.
        const auto worse = [](device::WriteOutcome a, device::WriteOutcome b) {
            return a == device::WriteOutcome::Incomplete && b == device::WriteOutcome::Complete ? a : b;
        };

        device::WriteHooks hooks;
        // Does for the write sequence what sendOwn does for its own commands: a cleared sink and a
        // look at the signal.
        hooks.stopBefore = [&] {
            sink_.clear();
            return Interrupted();
        };
        // Feeds the same lists as sendOwn, so the counts run on across all three parts of the
        // write.
        hooks.afterStep = [&](const device::WriteStep &step, device::ExchangeResult result) {
            after(step.field, device::StepCommand(step, wanted), result);
        };
        progress(texts::Tr(texts::kCliWriting, {std::to_string(order.size())}));
        std::vector<std::string> toSend; // in the order sent
        const auto own = [&](const std::vector<Field> &fields) {
            for (Field field : fields)
                toSend.push_back(
                    files::CommandText(device::OwnCommand(field, wanted), device::OwnCommandValue(field, wanted)));
        };
        // The planned commands follow the order of the sending: own commands before, the write
        // sequence, own commands after. They go into the started record, which is made before the
        // first of them is sent.
        own(first);
        for (const std::string &command : files::WriteCommands(wanted, panelMount_))
            toSend.push_back(command);
        own(last);
        files::RecordedOperation operation(files::kConfigurationWrite, device_, version_, std::move(toSend));
        const comms::SentCommands sent(link_);
        device::WriteOutcome outcome = sendOwn(first);
        // A type change that met silence or a signal leaves the rest unsent; one that merely
        // lacked its acknowledgement does not.
        if (goesOn(outcome))
            outcome = worse(outcome, device::RunWriteSequence(link_, wanted, panelMount_, hooks));
        if (goesOn(outcome))
            outcome = worse(outcome, sendOwn(last));
        // The fields tried are the front part of `order`, so their number is the index of the
        // first unsent one. With 20 fields, 7 written and 1 unconfirmed, the loop starts at index
        // 8 and lists 12.
        for (size_t i = written.size() + unconfirmed.size(); i < order.size(); ++i)
            notSent.push_back(order[i]);

        report_.set("written", keys(written));
        report_.set("unconfirmed", keys(unconfirmed));
        report_.set("notWritten", keys(notSent));
        switch (outcome) {
        case device::WriteOutcome::Complete: report_.say(texts::Tr(texts::kConfigurationOk)); break;
        case device::WriteOutcome::Incomplete:
            report_.fail(kIncomplete, Say(texts::kCliNotAcknowledged, {failedCommands}));
            break;
        // why() still holds the words of the command that met silence, because nothing has cleared
        // the sink since. The list names that command and also earlier ones that lacked their
        // acknowledgement.
        case device::WriteOutcome::NoReply:
            report_.fail(kNoReply, Say(texts::kCliNoReplyTo, {sink_.why(), failedCommands}));
            break;
        case device::WriteOutcome::Stopped:
            report_.set("interrupted", true);
            report_.fail(kInterrupted,
                         Say(texts::kCliInterrupted, {std::to_string(written.size()), std::to_string(steps.size())}));
            break;
        }
        std::vector<device::FieldValues> values;
        // Pairs old and new values with the commands that went out, by position: after 5 commands
        // of 20 only the first 5 fields are listed. The new value is the one sent, whether or not
        // it was acknowledged.
        for (size_t i = 0; i < std::min(order.size(), sent.commands().size()); ++i)
            values.push_back({Describe(order[i]).historyKey, FieldText(order[i], FieldValue(order[i], before)),
                              FieldText(order[i], FieldValue(order[i], wanted))});
        // Must stay ahead of the lists below, as record() takes the report's last line for the
        // outcome.
        record(operation, sent, std::move(values));
        if (outcome != device::WriteOutcome::Complete) {
            if (!written.empty())
                report_.say(texts::Tr(texts::kCliWritten, {joined(written, true)}));
            if (!unconfirmed.empty())
                report_.say(texts::Tr(texts::kCliUnconfirmed, {joined(unconfirmed, true)}));
            if (!notSent.empty())
                report_.say(texts::Tr(texts::kCliNotWritten, {joined(notSent, true)}));
        }
        // After silence or a signal the meter is not asked again. An incomplete write is read
        // back, since that shows whether the unacknowledged values arrived.
        if (outcome == device::WriteOutcome::NoReply || outcome == device::WriteOutcome::Stopped)
            return;

        // Starts from the earlier settings, so anything the read leaves alone is compared with its
        // old value and not with a default.
        DeviceSettings readBack = before;
        if (stopped(Say(texts::kCliBeforeReadBack)))
            return;
        progress(texts::Tr(texts::kCliReadingBack));
        if (!readSettings(&readBack))
            return;
        report_.set("settings", SettingsJson(readBack, panelMount_, job_.labels));
        // Compares only the fields in `order`. Without --all, a talk interval or type that differs
        // from the file was not sent and is not held against the write.
        differences(CompareSettings(readBack, wanted, order));
    }

    // References into ServeMeters' locals, shared by all runs and only read here. They outlive the
    // runs because ServeRack joins its threads before it returns.
    const Job &job_;
    const Options &o_;
    const std::string device_;
    Report report_;
    // Declared before link_, which is built on it; members are destroyed in reverse, so the link
    // goes first.
    KeepingSink sink_;
    comms::Link link_;
    bool panelMount_ = false;
    float version_ = 0;
};

} // namespace

// The object lives for this one call, so no state passes from one meter to the next on the same
// thread.
Report RunOnMeter(const Job &job, const std::string &device)
{
    return MeterRun(job, device).run();
}

int ServeMeters(const Options &o)
{
    const MeterOperation operation = o.command->meter;
    // A bad file is refused before any meter is touched.
    editor::SettingsArray file{};
    // For the other operations `file` stays zeroed and is not looked at.
    if (operation == MeterOperation::Write || operation == MeterOperation::Diff) {
        Message why;
        if (!files::ReadSettingsFile(o.file, &file, &why.text, &why.english)) {
            const Message reason = why.empty() ? Say(texts::kCliUnusableFile) : why;
            PrintRefusal(Message(o.file + ": ") + reason, kBadInput, o.json);
            return FinishOutput(kBadInput);
        }
    }
    // Read once here and then shared by all the runs through the job.
    const WindowLabels labels = ReadWindowLabels(shell::FindResourceFile(shell::kWindowFile));

    const Job job{operation, o, file, labels};
    int worst = kOk;
    // The first function runs on the worker threads, the second on this one. `worst` is touched
    // only in the second and so needs no lock.
    ServeRack(
        o.ports, o.jobs, [&](const std::string &device) { return RunOnMeter(job, device); },
        [&](const Report &report) {
            PrintReport(report, o.json, o.ports.size() > 1);
            // Takes the numeric maximum, so the order of the status values decides which meter's
            // result the program returns.
            worst = std::max(worst, report.status());
        });
    // Every meter has been served and recorded whatever became of stdout.
    return FinishOutput(worst);
}

} // namespace cli
