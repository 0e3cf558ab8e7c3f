// fleet audit: every meter read through diff's comparison and held against
// what the manifest says it should hold.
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

constexpr const char *kTalkInterval = "talkInterval";

// A difference as diff gives it in JSON, as the meter keeps the value;
// the classes name the units code on each side.
Drift driftOf(const QJsonObject &d, int expectedClass, int actualClass)
{
    Drift drift;
    drift.field = d["field"].toString().toStdString();
    for (device::Field f : device::AllFields())
        if (drift.field == Describe(f).key)
            drift.setting = f;
    auto value = [](const QJsonValue &v) { return v.isBool() ? double(v.toBool()) : v.toDouble(); };
    auto text = [&](const QJsonValue &v) {
        return drift.setting ? FieldText(*drift.setting, value(v)) : std::to_string(v.toInteger());
    };
    drift.expected = text(d["file"]);
    drift.actual = text(d["meter"]);
    drift.expectedValue = value(d["file"]);
    drift.actualValue = value(d["meter"]);
    drift.expectedClass = expectedClass;
    drift.actualClass = actualClass;
    return drift;
}

// The talk interval, which diff does not compare: the manifest's, when it
// gives one, against the meter's.
void auditTalkInterval(const FleetMeter &meter, Report &report)
{
    const QJsonObject o = report.json();
    if (!meter.talkInterval || !o.contains("settings"))
        return;
    const int actual = o["settings"].toObject()[kTalkInterval].toInt();
    if (actual == *meter.talkInterval)
        return;
    QJsonArray differences = o["differences"].toArray();
    differences.append(QJsonObject{{"field", kTalkInterval}, {"meter", actual}, {"file", *meter.talkInterval}});
    report.set("differences", differences);
    report.say(texts::Tr(texts::kDifference, {texts::Tr(texts::kFieldTalkInterval), std::to_string(actual),
                                              std::to_string(*meter.talkInterval)}));
    report.raise(kDiffers);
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
    for (const char *key : {"model", "panelMount", "version", "error"})
        if (o.contains(QLatin1String(key)))
            j[QLatin1String(key)] = o[QLatin1String(key)];
    return j;
}

} // namespace

int AuditFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels)
{
    std::map<std::string, AuditedMeter> byTag;
    int worst = kOk;
    ServeFleet(
        manifest, o.jobs,
        [&](const FleetMeter &meter) {
            Options diff = o;
            diff.command = "diff";
            Report report = RunOnMeter(Job{diff, meter.settings, labels}, meter.port);
            auditTalkInterval(meter, report);
            return report;
        },
        [&](const FleetMeter &meter, const Report &report) {
            const AuditedMeter a = audited(meter, report);
            if (o.json) {
                std::printf("%s\n", QJsonDocument(auditJson(a, report)).toJson(QJsonDocument::Compact).constData());
                std::fflush(stdout);
            }
            byTag[meter.tag] = a;
            worst = std::max(worst, report.status());
        });

    AuditSheet sheet{manifest.path, QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(), {}, labels};
    for (const FleetMeter &meter : manifest.meters)
        sheet.meters.push_back(byTag[meter.tag]);
    if (!o.json) {
        for (const std::string &line : AuditTable(sheet))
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
