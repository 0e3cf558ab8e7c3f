// fleet apply: each meter gets its template with its fields through the
// write that `write` runs (read-back, interrupts, history), all at once.
#include "Fields.h"
#include "Fleet.h"
#include "FleetServe.h"
#include "MeterRun.h"
#include "SettingsJson.h"

#include "comms/CommandSet.h"
#include "texts/CommandLineTexts.h"
#include "texts/UserTexts.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

namespace cli {

namespace {

std::string origin(const FleetMeter &meter)
{
    return meter.file.empty() ? texts::Tr(texts::kApplyFromFields)
                              : texts::Tr(texts::kApplyFromFile,
                                          {QFileInfo(QString::fromStdString(meter.file)).fileName().toStdString()});
}

// What a write would set, in words as the write's question names it; the
// commands as on the wire in JSON only.  To a panel-mount meter: the
// settings a standard meter does not take marked.
Report dryRun(const FleetMeter &meter, const WindowLabels &labels)
{
    Report report(meter.port, "write");
    editor::DeviceSettings s;
    editor::ArrayToSettings(meter.settings, true, s);
    QJsonArray commands, panelMountOnly;
    std::vector<std::string> lines;
    for (const device::WriteStep &step : device::WriteSequence(s.inputClass, true)) {
        std::string command = comms::EncodeCommand(device::StepCommand(step, s), device::StepValue(step, s));
        command.pop_back(); // the carriage return
        (step.panelMountOnly ? panelMountOnly : commands).append(QString::fromStdString(command));
        const device::Field f = step.field;
        const std::string line =
            texts::Tr(texts::kPreviewSame,
                      {device::FieldLabel(f),
                       device::FieldWordsText(f, device::FieldValue(f, s), s.inputClass, labels, QLocale::c())});
        lines.push_back("  " + (step.panelMountOnly ? "[" + line + "]" : line));
    }
    if (meter.talkInterval) {
        std::string command = comms::EncodeCommand(comms::CMD_TIS, float(2 * *meter.talkInterval));
        command.pop_back();
        commands.append(QString::fromStdString(command));
        lines.push_back("  " + texts::Tr(texts::kPreviewSame,
                                         {texts::Tr(texts::kFieldTalkInterval),
                                          texts::Tr(texts::kSummarySeconds, {std::to_string(*meter.talkInterval)})}));
    }
    report.set("dryRun", true);
    report.set("commands", commands);
    report.set("panelMountOnly", panelMountOnly);
    report.set("settings", SettingsJson(s, true, labels));
    report.say(texts::Tr(texts::kApplyWouldWrite, {origin(meter)}));
    for (const std::string &line : lines)
        report.say(line);
    if (!panelMountOnly.isEmpty())
        report.say(texts::Tr(texts::kApplyPanelMountOnly));
    report.say(texts::Tr(texts::kApplyNothingSent));
    return report;
}

// The talk interval after a complete write, its lines and status folded
// into the write's report.
void setTalkInterval(const Options &o, const FleetMeter &meter, const WindowLabels &labels, Report &report)
{
    Options talk = o;
    talk.command = "talk";
    talk.seconds = *meter.talkInterval;
    const Report t = RunOnMeter(Job{talk, meter.settings, labels}, meter.port);
    const std::string detected = report.lines().empty() ? "" : report.lines().front();
    for (const std::string &line : t.lines())
        if (line != detected && std::find(t.failures().begin(), t.failures().end(), line) == t.failures().end())
            report.say(line);
    report.set("talkInterval", t.json()["talkInterval"]);
    if (t.status() != kOk)
        report.fail(t.status(), t.error());
}

} // namespace

int ApplyFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels)
{
    if (o.dryRun) {
        for (const FleetMeter &meter : manifest.meters) {
            Report report = dryRun(meter, labels);
            report.set("tag", QString::fromStdString(meter.tag));
            PrintFleetReport(meter, report, o.json);
        }
        return kOk;
    }
    int worst = kOk;
    ServeFleet(
        manifest, o.jobs,
        [&](const FleetMeter &meter) {
            Options write = o;
            write.command = "write";
            Report report = RunOnMeter(Job{write, meter.settings, labels}, meter.port);
            if (meter.talkInterval && report.status() == kOk)
                setTalkInterval(o, meter, labels, report);
            return report;
        },
        [&](const FleetMeter &meter, const Report &report) {
            PrintFleetReport(meter, report, o.json);
            worst = std::max(worst, report.status());
        });
    return worst;
}

} // namespace cli
