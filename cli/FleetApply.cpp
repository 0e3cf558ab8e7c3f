// SPDX-License-Identifier: MIT
// fleet apply: each meter gets its template with its fields through the
// write that `write --all` runs (the type change and the talk interval with
// it, read-back, interrupts, history), all at once.
#include "Fields.h"
#include "Fleet.h"
#include "FleetServe.h"
#include "MeterRun.h"
#include "SettingsJson.h"

#include "comms/CommandSet.h"
#include "device/SettingCommands.h"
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
    Report report(meter.port, MeterCommand(MeterOperation::Write).name);
    editor::DeviceSettings s;
    editor::ArrayToSettings(meter.settings, true, s);
    QJsonArray commands, panelMountOnly;
    std::vector<std::string> lines;
    // In the order apply sends them: the type change, the write, the talk interval.
    const auto add = [&](device::Field f, int number, float value, bool onlyPanelMount) {
        if (number == 0)
            return; // a type no command names: the write would report it
        std::string command = comms::EncodeCommand(number, value);
        command.pop_back(); // the carriage return
        (onlyPanelMount ? panelMountOnly : commands).append(QString::fromStdString(command));
        const std::string line =
            texts::Tr(texts::kPreviewSame,
                      {device::FieldLabel(f),
                       device::FieldWordsText(f, device::FieldValue(f, s), s.inputClass, labels, QLocale::c())});
        lines.push_back("  " + (onlyPanelMount ? "[" + line + "]" : line));
    };
    const auto addOwn = [&](device::SetBy setBy) {
        for (device::Field f : device::FieldsSetBy(setBy, s.inputClass, true))
            add(f, device::OwnCommand(f, s), device::OwnCommandValue(f, s), Describe(f).panelMountOnly);
    };
    addOwn(device::SetBy::TypeChange);
    for (const device::WriteStep &step : device::WriteSequence(s.inputClass, true))
        add(step.field, device::StepCommand(step, s), device::StepValue(step, s), step.panelMountOnly);
    addOwn(device::SetBy::TalkIntervalSet);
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
            write.all = true;
            return RunOnMeter(Job{MeterOperation::Write, write, meter.settings, labels}, meter.port);
        },
        [&](const FleetMeter &meter, const Report &report) {
            PrintFleetReport(meter, report, o.json);
            worst = std::max(worst, report.status());
        });
    return worst;
}

} // namespace cli
