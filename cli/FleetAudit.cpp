// SPDX-License-Identifier: MIT
// fleet audit: every meter read through diff's comparison and held against
// what the manifest says it should hold.
#include "Compare.h"
#include "Fields.h"
#include "Fleet.h"
#include "FleetAuditSheet.h"
#include "FleetServe.h"
#include "MeterRun.h"

#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "editor/DeviceSettings.h"
#include "texts/CommandLineTexts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <map>

namespace cli {

namespace {

// A difference as diff gives it in JSON, as the meter keeps the value;
// the classes name the units code on each side.  Its key is one of a
// field's, as diff gives none other.
Drift driftOf(const QJsonObject &d, int expectedClass, int actualClass)
{
    Drift drift;
    drift.field = d["field"].toString().toStdString();
    for (device::Field f : device::AllFields())
        if (drift.field == Describe(f).key)
            drift.setting = f;
    auto value = [](const QJsonValue &v) { return v.isBool() ? double(v.toBool()) : v.toDouble(); };
    auto text = [&](const QJsonValue &v) { return FieldText(drift.setting, value(v)); };
    drift.expected = text(d["file"]);
    drift.actual = text(d["meter"]);
    drift.expectedValue = value(d["file"]);
    drift.actualValue = value(d["meter"]);
    drift.expectedClass = expectedClass;
    drift.actualClass = actualClass;
    return drift;
}

AuditedMeter audited(const FleetMeter &meter, const Report &report)
{
    const QJsonObject o = report.json();
    AuditedMeter a{meter.tag, meter.port, {}, report.status(), o["error"].toString().toStdString(), {}};
    if (o.contains("settings")) {
        const float version = float(o["version"].toDouble());
        a.meter =
            texts::Tr(texts::kAuditMeterVersion, {device::ClassifyVersion(version).name, comms::FixedText(version, 2)});
    }
    editor::DeviceSettings expected;
    editor::ArrayToSettings(meter.settings, true, expected);
    const int actualClass = o["settings"].toObject()["inputClass"].toInt();
    for (const QJsonValue &d : o["differences"].toArray())
        a.drifts.push_back(driftOf(d.toObject(), expected.inputClass, actualClass));
    return a;
}

// The meter's JSON line: what diff gives, under the tag.
QJsonObject auditJson(const AuditedMeter &a, const Report &report)
{
    const QJsonObject o = report.json();
    QJsonObject j{{"tag", QString::fromStdString(a.tag)},
                  {"port", QString::fromStdString(a.port)},
                  {"status", a.status},
                  {"outcome", a.meter.empty() || (a.status != 0 && a.drifts.empty()) ? "not read"
                              : a.drifts.empty()                                     ? "as the manifest says"
                                                                                     : "drifted"},
                  {"differences", o["differences"].toArray()}};
    for (const char *key : {"model", "panelMount", "version", "error", "settings", "notCompared"})
        if (o.contains(QLatin1String(key)))
            j[QLatin1String(key)] = o[QLatin1String(key)];
    return j;
}

// What a meter read could not be held against in its file, and why.
std::vector<std::string> notComparedLines(const FleetMeter &meter, const Report &report)
{
    const QJsonObject o = report.json();
    if (!o.contains("settings"))
        return {};
    editor::DeviceSettings expected;
    editor::ArrayToSettings(meter.settings, true, expected);
    return device::NotComparedLines(expected.inputClass, o["panelMount"].toBool());
}

// "TT-101, TT-102: not compared: deadband, ... (a standard meter has none)":
// the meters that share a note under one line, in the manifest's order.
std::vector<std::string> notComparedNotes(const FleetManifest &manifest,
                                          const std::map<std::string, std::vector<std::string>> &byTag)
{
    std::vector<std::pair<std::string, std::string>> notes; // note -> tags
    for (const FleetMeter &meter : manifest.meters) {
        const auto found = byTag.find(meter.tag);
        if (found == byTag.end())
            continue;
        for (const std::string &note : found->second) {
            auto same = std::find_if(notes.begin(), notes.end(), [&](const auto &n) { return n.first == note; });
            if (same == notes.end())
                notes.emplace_back(note, meter.tag);
            else
                same->second += ", " + meter.tag;
        }
    }
    std::vector<std::string> lines;
    for (const auto &[note, tags] : notes)
        lines.push_back(tags + ": " + note);
    return lines;
}

} // namespace

int AuditFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels)
{
    std::map<std::string, AuditedMeter> byTag;
    std::map<std::string, std::vector<std::string>> notCompared; // by tag
    int worst = kOk;
    ServeFleet(
        manifest, o.jobs,
        [&](const FleetMeter &meter) {
            return RunOnMeter(Job{MeterOperation::Diff, o, meter.settings, labels}, meter.port);
        },
        [&](const FleetMeter &meter, const Report &report) {
            const AuditedMeter a = audited(meter, report);
            if (o.json) {
                std::printf("%s\n", QJsonDocument(auditJson(a, report)).toJson(QJsonDocument::Compact).constData());
                std::fflush(stdout);
            }
            byTag[meter.tag] = a;
            notCompared[meter.tag] = notComparedLines(meter, report);
            worst = std::max(worst, report.status());
        });

    AuditSheet sheet{manifest.path, QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(), {}, labels};
    for (const FleetMeter &meter : manifest.meters)
        sheet.meters.push_back(byTag[meter.tag]);
    if (!o.json) {
        // The notes between the table and its summary, which stays last.
        std::vector<std::string> lines = AuditTable(sheet);
        const std::vector<std::string> notes = notComparedNotes(manifest, notCompared);
        lines.insert(lines.end() - 1, notes.begin(), notes.end());
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    std::string why;
    if (!o.csv.empty() && !WriteAuditCsv(o.csv, sheet, &why)) {
        std::fprintf(stderr, "quillspan-cli: %s\n", texts::Tr(texts::kAuditNotSaved, {o.csv, why}).c_str());
        worst = std::max(worst, int(kNotSaved));
    }
    if (!o.pdf.empty() && !WriteAuditPdf(o.pdf, sheet, &why)) {
        std::fprintf(stderr, "quillspan-cli: %s\n", texts::Tr(texts::kAuditNotSaved, {o.pdf, why}).c_str());
        worst = std::max(worst, int(kNotSaved));
    }
    return worst;
}

} // namespace cli
