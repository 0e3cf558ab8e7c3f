// SPDX-License-Identifier: MIT
#include "RecordFile.h"

#include "JsonFile.h"

#include "files/UserData.h"
#include "texts/CalibrationTexts.h"

#include <QFileInfo>

namespace calibration {

namespace {

// Keeps each calibration record in a JSON file named after its certificate number.
// NextCertificateNumber proposes a number, CreateRecordFile claims it by writing the file, and
// SaveRecordFile replaces a file without asking whether it exists. A number is in use simply
// because its path is, so there is no separate counter to keep in step.
constexpr const char *kFormat = "quillspan-calibration-record";

// A dangling symbolic link counts as taken too, though exists() reports it as absent.
bool taken(const std::string &path)
{
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() || info.isSymLink();
}

} // namespace

std::string RecordsFolder()
{
    return files::UserDataPath("calibrations");
}

std::string RecordPath(const std::string &certificate)
{
    return RecordsFolder() + "/" + certificate + ".json";
}

std::string NextCertificateNumber(const QDate &today)
{
    const std::string stem = "QS-" + today.toString("yyyyMMdd").toStdString() + "-";
    // Gives the first gap, not the highest number plus one: with -1 and -3 on disk the answer is
    // -2. Nothing is reserved until the record is created.
    for (int n = 1;; ++n) {
        const std::string number = stem + std::to_string(n);
        if (!taken(RecordPath(number)))
            return number;
    }
}

bool CreateRecordFile(const CalibrationRecord &record, std::string *path, Refusal *why)
{
    // The number becomes part of a file name, so it is checked before any path is built from it.
    if (auto refused = CheckCertificateNumber(record.certificate)) {
        *why = *refused;
        return false;
    }
    *path = RecordPath(record.certificate);
    if (taken(*path)) {
        *why = {texts::kCertificateExists, {record.certificate}};
        return false;
    }
    return SaveRecordFile(*path, record, why);
}

bool SaveRecordFile(const std::string &path, const CalibrationRecord &record, Refusal *why)
{
    return WriteJsonFile(path, kFormat, RecordJson(record), why);
}

bool ReadRecordFile(const std::string &path, CalibrationRecord *record, Refusal *why)
{
    QJsonObject top;
    bool missing = false;
    if (!ReadJsonFile(path, kFormat, &top, &missing, why))
        return false;
    // ReadJsonFile counts a missing file as success, but a record that was asked for by path has
    // to exist.
    if (missing) {
        *why = {texts::kRecordMissing, {path}};
        return false;
    }
    // Filled apart from the caller's record, which stays unchanged when the file is refused.
    CalibrationRecord read;
    if (!RecordFromJson(top, &read)) {
        *why = {texts::kCalFileDamaged, {path}};
        return false;
    }
    *record = read;
    return true;
}

} // namespace calibration
