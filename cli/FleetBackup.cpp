// SPDX-License-Identifier: MIT
// fleet backup: every meter read and saved in a folder of its own time,
// with an index of what was saved and a manifest that restores it.
#include "CsvText.h"
#include "Fleet.h"
#include "FleetServe.h"
#include "MeterRun.h"
#include "Output.h"
#include "TagFileName.h"

#include "comms/ReplyValues.h"
#include "device/MeterKind.h"
#include "files/DurableSave.h"
#include "texts/CommandLineTexts.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <map>

namespace cli {

namespace {

using namespace texts;

// Reads each meter of a manifest into its own file in a new folder, then writes index.json for all
// of them and a manifest.csv naming just those saved. File names are settled before the folder is
// made, and the folder before a meter is read. While the fleet is served, results are gathered in
// a map by tag. The index and the restoring manifest are then built from that map in the
// manifest's order.
QString now()
{
    // Qt leaves the offset out of the ISO text of a plain local time. Converting to a fixed
    // offset, say 7200 seconds, makes the text end in +02:00, so the time can be read in another
    // zone.
    const QDateTime t = QDateTime::currentDateTime();
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}

// DIR/<local time>, made new: a second backup in the same second gets -2.
QString newFolder(const std::string &dir, Message *why)
{
    QDir parent(QString::fromStdString(dir));
    // mkpath also creates missing parents, and succeeds when the folder is already there.
    if (!parent.mkpath(".")) {
        *why = Say(kBackupCannotMake, {dir});
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    // mkdir fails on a name that exists, so success means the folder is new and no earlier backup
    // is written over. The names run from the bare stamp to -99. Other causes, such as a parent
    // that can't be written, also end in the message after the loop.
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? stamp : stamp + "-" + QString::number(n);
        if (parent.mkdir(name))
            return parent.filePath(name);
    }
    *why = Say(kBackupCannotMakeNew, {dir});
    return {};
}

bool save(const QString &path, const QByteArray &bytes, std::string *why)
{
    if (files::SaveWhole(path.toStdString(), bytes, why))
        return true;
    *why = path.toStdString() + ": " + *why;
    return false;
}

QJsonObject indexEntry(const FleetMeter &meter, const std::string &name, const Report &report)
{
    const QJsonObject o = report.json();
    // A meter that was not saved still gets an entry, with a null file and its error as the
    // outcome.
    QJsonObject e{{"tag", QString::fromStdString(meter.tag)},
                  {"port", QString::fromStdString(meter.port)},
                  {"file", report.status() == kOk ? QJsonValue(QString::fromStdString(name)) : QJsonValue()},
                  {"time", o["time"]},
                  {"outcome", report.status() == kOk ? "saved" : o["error"]},
                  {"status", report.status()}};
    // Depends on the version being in the report, not on the status, so a failed read can still
    // tell which model answered.
    if (o.contains("version")) {
        const float version = float(o["version"].toDouble());
        e["model"] = device::ClassifyVersion(version).name;
        e["firmware"] = QString::fromStdString(comms::FixedText(version, 2));
    }
    return e;
}

} // namespace

int BackUpFleet(const Options &o, const FleetManifest &manifest, const WindowLabels &labels)
{
    std::map<std::string, std::string> names; // tag -> file name
    // All tags are checked before anything is created, so one that gives no file name ends the
    // backup with no folder made and no meter read.
    for (const FleetMeter &meter : manifest.meters) {
        names[meter.tag] = TagFileName(meter.tag);
        if (names[meter.tag].empty()) {
            PrintRefusal(Message(manifest.path + ": ") +
                             Say(kManifestAt, {std::to_string(meter.row), "tag", Say(kBackupTagTooLong)}),
                         kBadInput, o.json);
            return kBadInput;
        }
    }
    Message refusal;
    const QString folder = newFolder(o.dir, &refusal);
    if (folder.isEmpty()) {
        PrintRefusal(refusal, kNotSaved, o.json);
        return kNotSaved;
    }

    std::map<std::string, QJsonObject> entries; // by tag
    int worst = kOk;
    ServeFleet(
        manifest, o.jobs,
        [&](const FleetMeter &meter) {
            // Each job works on its own copy of the options, since the target file differs from
            // meter to meter while o is shared by them all.
            Options read = o;
            read.file = QDir(folder).filePath(QString::fromStdString(names.at(meter.tag))).toStdString();
            Report report = RunOnMeter(Job{MeterOperation::Read, read, meter.settings, labels}, meter.port);
            // Set once the read has returned, so the index shows when each meter was finished and
            // not when the backup began.
            report.set("time", now());
            return report;
        },
        [&](const FleetMeter &meter, const Report &report) {
            PrintFleetReport(meter, report, o.json);
            entries[meter.tag] = indexEntry(meter, names.at(meter.tag), report);
            // The highest status becomes the exit code: meters ending in 0, 3 and 2 give 3.
            worst = std::max(worst, report.status());
        });

    QJsonArray index;
    QString restore = CsvLine({"port", "tag", "file"});
    int saved = 0;
    // Going through the manifest and not the map keeps its order, as the map is sorted by tag.
    for (const FleetMeter &meter : manifest.meters) {
        index.append(entries[meter.tag]);
        if (entries[meter.tag]["status"].toInt() != kOk)
            continue;
        ++saved;
        // The bare file name is written, without the folder, because manifest.csv is saved beside
        // the meter files.
        restore += CsvLine({QString::fromStdString(meter.port), QString::fromStdString(meter.tag),
                            QString::fromStdString(names.at(meter.tag))});
    }
    // Restorable only when each file is in place whole: the meters' first,
    // then the index, then the manifest that names them.
    std::string why;
    // The && stops at the first failure: if index.json can't be saved, manifest.csv is not
    // attempted, and why names the file that failed.
    const bool whole = save(QDir(folder).filePath("index.json"), QJsonDocument(index).toJson(), &why) &&
                       save(QDir(folder).filePath("manifest.csv"), restore.toUtf8(), &why);
    if (!whole) {
        std::fprintf(stderr, "quillspan-cli: %s\n", Tr(kBackupIndexNotSaved, {why}).c_str());
        worst = std::max(worst, int(kNotSaved));
    }
    // The closing line depends on the two files being written, not on all meters being saved. With
    // 3 of 5 saved it still reports a finished backup with both counts, and the failures show in
    // the returned status.
    const std::string count = std::to_string(saved), of = std::to_string(manifest.meters.size());
    if (!o.json && whole)
        std::printf("%s\n", Tr(kBackupDone,
                               {count, of, folder.toStdString(), QDir(folder).filePath("manifest.csv").toStdString()})
                                .c_str());
    else if (!o.json)
        std::printf("%s\n", Tr(kBackupNotRestorable, {count, of, folder.toStdString()}).c_str());
    std::fflush(stdout);
    return worst;
}

} // namespace cli
